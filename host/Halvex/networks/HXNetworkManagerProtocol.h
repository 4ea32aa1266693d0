#pragma once

#include "host/Halvex/networks/HXNetworkProtocol.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reactive/Promise.h"

namespace orvane {

/// Keeps the list of trusted networks.
class HXNetworkManagerProtocol {
public:
    virtual ~HXNetworkManagerProtocol() = default;

    /// Every network the host knows, trusted or not, in the host's order. Published on any thread.
    virtual Ref<RxObservable<HXNetworks>> networks() const = 0;
    /// Trusts the networks, or with false takes them off the list. The outcome shows in `networks` too.
    virtual Ref<Promise<>> setTrusted(bool trusted, const HXNetworks& networks) = 0;
};

} // namespace orvane
