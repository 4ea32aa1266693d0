#pragma once

#include <string>

namespace orvane {

/// Takes a message's navigation target, which is a route of the product, never an address to open.
class IPMNavigationHandling {
public:
    virtual ~IPMNavigationHandling() = default;

    /// Whether the target was one of this feature's routes and has been navigated to.
    virtual bool handleNavigation(const std::string& target) = 0;
};

} // namespace orvane
