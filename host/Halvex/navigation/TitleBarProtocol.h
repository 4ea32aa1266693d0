#pragma once

#include "host/Halvex/navigation/ContextData.h"
#include "host/Halvex/services/SharedServicesProtocol.h"

#include <optional>

namespace orvane {

/// The controller of a window's title bar.
class TitleBarProtocol {
public:
    virtual ~TitleBarProtocol() = default;

    /// Null until the host has set them.
    virtual Ref<SharedServicesProtocol> sharedServices() const = 0;
    virtual void setSharedServices(Ref<SharedServicesProtocol> sharedServices) = 0;
    virtual std::optional<ContextData> provideContextDataForHistory() { return std::nullopt; }
};

} // namespace orvane
