#pragma once

#include "platform/core/files/URL.h"

namespace orvane {

/// Whether the URL is a directory with an Info.plist under Contents.
bool isAppBundle(const URL& url);
/// The application's display name, in the user's language if it has one, or else its bundle name.
std::optional<std::string> applicationName(const URL& url);

} // namespace orvane
