#pragma once

#include "host/Halvex/apps/AppToTerminate.h"
#include "host/Halvex/models/NotificationSeverity.h"
#include "host/Halvex/models/UpdateResults.h"
#include "host/Halvex/services/UserStorageKeys.h"
#include "platform/graphics/NSColor.h"

#include <string>

namespace orvane {

std::string localizedString(UpdateResults result);
bool isError(UpdateResults result);

NSColor backgroundColor(NotificationSeverity severity);

/// The name that the application shows, else its bundle's, else empty.
std::string displayName(const AppToTerminate& app);

/// Only the host reads and writes these.
namespace userStorageKeys {

inline constexpr UserStorageKeys auTrashNotifications{"au.trash.notify"};
inline constexpr UserStorageKeys msAlertSummary{"ms.alert.summary"};
inline constexpr UserStorageKeys wsAlertSummary{"ws.alert.summary"};
inline constexpr UserStorageKeys ipsAlertSummary{"ips.alert.summary"};
inline constexpr UserStorageKeys rasAlertSummary{"ras.alert.summary"};

} // namespace userStorageKeys

} // namespace orvane
