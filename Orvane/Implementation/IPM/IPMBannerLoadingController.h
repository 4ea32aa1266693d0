#pragma once

#include "platform/views/NSViewController.h"

namespace orvane {

/// The loading controller of a banner: its outline, which pulses while it is on screen.
class IPMBannerLoadingController final : public NSViewController {
public:
    IPMBannerLoadingController() = default;

protected:
    void loadView() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
};

} // namespace orvane
