#pragma once

#include "host/Halvex/ipm/HUBIPMElements.h"
#include "host/Halvex/ipm/IPMSessionContext.h"
#include "host/Halvex/ipm/IPMViewManagerSettings.h"
#include "host/Halvex/ipm/IPMViewManaging.h"

namespace orvane {

/// A message that has been asked for, and is yet to be shown.
class IPMMessageRequest {
public:
    virtual ~IPMMessageRequest() = default;

    /// Shows the message where its element belongs, once it is there.
    virtual void display() = 0;
};

/// The host's source of in-product messages.
class IPMProviderProtocol {
public:
    virtual ~IPMProviderProtocol() = default;

    /// A new loader for the message of an element, which loads when it is told to.
    virtual Ref<IPMViewManaging> viewManager(HUBIPMElements element, const IPMViewManagerSettings& settings) = 0;
    virtual Ref<IPMMessageRequest> message(HUBIPMElements element, std::optional<IPMSessionContext> context) = 0;
};

} // namespace orvane
