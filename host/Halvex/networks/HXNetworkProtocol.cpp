/*
 * Reduces networks to their distinct names, and compares two by identifier.
 */
#include "host/Halvex/networks/HXNetworkProtocol.h"

#include "platform/core/text/Strings.h"

namespace orvane {

std::set<std::string> names(const HXNetworks& networks) {
    std::set<std::string> names;
    for (const auto& network : networks)
        names.insert(network->name());
    return names;
}

bool isSameNetwork(const HXNetworkProtocol& network, const HXNetworkProtocol& other) {
    // An é stored as one character equals an e with a combining accent.
    return precomposed(network.identifier()) == precomposed(other.identifier());
}

} // namespace orvane
