#pragma once

#include "platform/views/NSViewController.h"

namespace orvane {

/// The loading controller of a banner: its outline, which pulses while it is on screen.
///
/// - Shows: the banner's loading outline.
/// - States: pulsing while on screen, still otherwise.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: none.
/// - Owner: the message's load controller, which shows it while the message loads.
class IPMBannerLoadingController final : public NSViewController {
public:
    IPMBannerLoadingController() = default;

protected:
    void loadView() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
};

} // namespace orvane
