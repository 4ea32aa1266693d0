#pragma once

#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace orvane {

/// A Wi-Fi network that the host knows of.
class HXNetworkProtocol {
public:
    virtual ~HXNetworkProtocol() = default;

    /// What tells two networks apart. Canonically equivalent texts name the same network.
    virtual std::string identifier() const = 0;
    /// As the network calls itself: outside input, to be shown as plain text.
    virtual std::string name() const = 0;
    virtual bool isTrusted() const = 0;
};

using HXNetworks = std::vector<Ref<HXNetworkProtocol>>;

/// The networks' names, each once.
std::set<std::string> names(const HXNetworks& networks);

/// Whether both identifiers name the same network.
bool isSameNetwork(const HXNetworkProtocol& network, const HXNetworkProtocol& other);

} // namespace orvane
