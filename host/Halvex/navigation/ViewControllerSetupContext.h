#pragma once

#include "host/Halvex/navigation/RouteInfo.h"

#include <optional>

namespace orvane {

/// Where in the application a screen controller is being made.
struct ViewControllerSetupContext {
    /// The route that was navigated to.
    std::string route;
    /// How many navigators lie above the controller's own.
    int depth = 0;
    RouteInfo routeInfo;
    /// The navigator that shows the controller, where it is not the main one.
    std::optional<std::string> navigatorID;

    struct Changes {
        std::optional<std::string> route;
        std::optional<int> depth;
        std::optional<RouteInfo> routeInfo;
        std::optional<std::string> navigatorID;
    };

    /// A copy in which what is absent stays as it is.
    [[nodiscard]] ViewControllerSetupContext with(const Changes& changes) const {
        return {changes.route.value_or(route), changes.depth.value_or(depth), changes.routeInfo.value_or(routeInfo),
                changes.navigatorID ? changes.navigatorID : navigatorID};
    }

    bool operator==(const ViewControllerSetupContext&) const = default;
};

} // namespace orvane
