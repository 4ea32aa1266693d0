#pragma once

#include "Orvane/scanning/screens/ScanProgressViewLayoutKq.h"
#include "Orvane/scanning/screens/ScanningScreenView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane {

/// The first brand's scanning screen: the header, the progress block in the middle of the whole screen, and Cancel
/// near the bottom. Its ring spins from the start.
///
/// - Shows: the header, the progress block and Cancel.
/// - States: those of its block, whose ring spins from the start.
/// - Keys: those of its header and Cancel.
/// - Accessibility: as for any scanning screen.
/// - Reports: as for any scanning screen.
/// - Owner: the host, which gets it from `ScreenViewForScanning::create()`.
class ScreenViewForScanningViewLayoutKq final : public BlockScanningScreenView {
public:
    explicit ScreenViewForScanningViewLayoutKq(const CGRect& frame = {});

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    const Ref<ScanProgressViewLayoutKq>& progressView() const { return progressView_; }
    const Ref<BRXTextButton>& cancelButton() const { return cancelButton_; }

protected:
    RVOScreenHeaderView& header() const override { return *screenHeaderView_; }
    BRXStackButton& callToAction() const override { return *cancelButton_; }
    NSView& focusedOnShow() const override { return *progressView_; }
    ScanProgressViewProtocol& progressBlock() const override { return *progressView_; }

private:
    void setupLayout();

    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<ScanProgressViewLayoutKq> progressView_ = make<ScanProgressViewLayoutKq>();
    Ref<BRXTextButton> cancelButton_;
};

} // namespace orvane
