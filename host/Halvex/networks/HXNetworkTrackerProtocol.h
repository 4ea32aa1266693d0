#pragma once

#include "host/Halvex/networks/HXNetworkProtocol.h"
#include "host/Halvex/reactive/Observable.h"

namespace orvane {

/// Follows the networks that the computer is connected to.
class HXNetworkTrackerProtocol {
public:
    virtual ~HXNetworkTrackerProtocol() = default;

    /// Now, and at every change. Published on any thread.
    virtual Ref<RxObservable<HXNetworks>> connectedNetworks() const = 0;
    /// When true, the person may not trust the networks that they are connected to.
    virtual bool trustDisabled() const = 0;
};

} // namespace orvane
