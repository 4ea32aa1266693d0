#pragma once

#include <string>

namespace orvane {

/// Names a screen in reports and accessibility identifiers.
struct RouteInfo {
    std::string route;
    /// Set for a part of a screen that reports under a name of its own but can't be navigated to.
    bool isEmbedded = false;

    bool operator==(const RouteInfo&) const = default;
};

/// The route information that a module makes for itself, where no navigator gave it one.
using ModuleRouteInfo = RouteInfo;

} // namespace orvane
