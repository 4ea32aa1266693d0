#pragma once

#include "host/Halvex/networks/HXNetworkProtocol.h"
#include "platform/core/Object.h"

namespace orvane {

/// One row of the trusted networks table.
class ORVTrustedNetworksDataSourceItem final : public Object {
public:
    ORVTrustedNetworksDataSourceItem(Ref<HXNetworkProtocol> network, bool connected)
        : network_(std::move(network)), connected_(connected) {}

    const Ref<HXNetworkProtocol>& network() const { return network_; }
    /// Whether the computer is connected to it now.
    bool connected() const { return connected_; }
    void setConnected(bool connected) { connected_ = connected; }

private:
    const Ref<HXNetworkProtocol> network_;
    bool connected_;
};

} // namespace orvane
