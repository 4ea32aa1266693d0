#pragma once

#include "host/Halvex/navigation/Navigator.h"

#include <vector>

namespace orvane::gallery {

/// Takes every route while it exists, and notes what it is asked instead of changing screens.
class RecordingNavigator final : public Object, public Navigator {
public:
    explicit RecordingNavigator(std::string navigatorID = NavigatorID::MainNavigatorID);

    std::vector<NavigationRequest> requests;
    int backCount = 0;

    bool handlesRoute(const std::string&) const override { return true; }
    void navigate(const NavigationRequest& request) override;
    void navigateBack(const std::optional<ContextData>&, const NavigationCompletion& completionHandler) override;

private:
    Subscription registration_;
};

} // namespace orvane::gallery
