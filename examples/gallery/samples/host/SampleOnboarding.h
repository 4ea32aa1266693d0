#pragma once

#include "host/Halvex/services/Onboarding.h"
#include "platform/core/Object.h"
#include "platform/core/files/URL.h"

#include <functional>
#include <vector>

namespace orvane::gallery {

/// The sample's permission wizard, which only opens the page of the system settings where the right is granted. The
/// page goes to the desktop's URL opener, which tests and the gallery replace, so nothing real opens.
class SampleOnboarding final : public Object, public Onboarding {
public:
    /// The rights that the wizard was shown for, in order.
    std::vector<SystemAccessRights> wizards;
    /// Runs after each, once the page has been opened.
    std::function<void(SystemAccessRights)> onShow;

    void showWizard(SystemAccessRights for_) override;

    /// The page of the system settings for `right`.
    static URL settingsPage(SystemAccessRights right);
};

} // namespace orvane::gallery
