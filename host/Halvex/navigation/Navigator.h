#pragma once

#include "host/Halvex/navigation/ContextData.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

#include <optional>

namespace orvane {

/// The texts by which navigators are known. A host adds its own.
namespace NavigatorID {

inline constexpr const char* MainNavigatorID = "main";

} // namespace NavigatorID

/// Is told whether the screen did change.
using NavigationCompletion = std::function<void(bool didNavigate)>;

struct NavigationRequest {
    std::string route;
    std::optional<ContextData> viewControllerParams;
    /// How to animate the change, in the terms of whatever the navigator swaps its screens with. It is passed on
    /// unread. Empty leaves the choice to the navigator.
    std::any transition;
    bool makeKeyAndOrderFront = false;
    bool activateApp = false;
    NavigationCompletion completionHandler;
};

/// Decides what one area of the host's windows shows, and remembers what it showed before.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual bool handlesRoute(const std::string& route) const = 0;
    // Both call the completion once. It is never null.
    virtual void navigate(const NavigationRequest& request) = 0;
    virtual void navigateBack(const std::optional<ContextData>& navigatorContext,
                              const NavigationCompletion& completionHandler) = 0;
};

// Controls ask for navigation without knowing the navigator. Where several would do, the one registered last is asked;
// where none would, a warning is logged and the completion hears false. Main thread only.

/// Makes the navigator reachable for as long as the result is kept. It is not kept alive.
Subscription registerNavigator(std::string navigatorID, Weak<Navigator> navigator);

/// Asks the navigator that handles the route.
void navigate(NavigationRequest request);
void navigateBack(const std::string& navigatorID, const std::optional<ContextData>& navigatorContext = {},
                  NavigationCompletion completionHandler = {});

} // namespace orvane
