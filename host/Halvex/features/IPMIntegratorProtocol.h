#pragma once

#include "host/Halvex/features/IPMNavigationHandling.h"
#include "platform/core/Ref.h"

namespace orvane {

/// What a product feature offers to in-product messages.
class IPMIntegratorProtocol {
public:
    virtual ~IPMIntegratorProtocol() = default;

    /// Null when the feature's screens can't be reached from a message.
    virtual Ref<IPMNavigationHandling> navigationHandler() { return nullptr; }
};

} // namespace orvane
