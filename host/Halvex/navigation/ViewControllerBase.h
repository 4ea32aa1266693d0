#pragma once

#include "host/Halvex/navigation/ContextData.h"
#include "host/Halvex/navigation/RejectedNavigationContextProtocol.h"
#include "host/Halvex/navigation/ViewControllerSetupContext.h"
#include "host/Halvex/services/DataStorageAccessProtocol.h"
#include "host/Halvex/services/SharedServicesProtocol.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// The base of the controllers that a navigator shows. A subclass that a navigator creates takes the same three
/// arguments.
class ViewControllerBase : public NSViewController {
public:
    ViewControllerBase(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                       ViewControllerSetupContext context);

    const Ref<SharedServicesProtocol>& sharedServices() const { return sharedServices_; }
    const Ref<DataStorageAccessProtocol>& localCache() const { return localCache_; }
    const ViewControllerSetupContext& context() const { return context_; }

    /// Whether the screen may be left.
    virtual bool canResignScreenOwnership(const RejectedNavigationContextProtocol&) { return true; }

    // Each pair surrounds the change of parent.
    virtual void willRemoveFromNavigator() {}
    virtual void didRemoveFromNavigator() {}
    virtual void willAddToNavigator() {}
    virtual void screenTransitionDidEnd() {}

    /// What the navigator should remember in order to come back to this screen as it is.
    virtual std::optional<ContextData> provideContextDataForHistory() { return std::nullopt; }

private:
    Ref<SharedServicesProtocol> sharedServices_;
    Ref<DataStorageAccessProtocol> localCache_;
    ViewControllerSetupContext context_;
};

} // namespace orvane
