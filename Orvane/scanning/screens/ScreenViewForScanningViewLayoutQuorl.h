#pragma once

#include "Orvane/scanning/screens/ScanProgressViewLayoutQuorl.h"
#include "Orvane/scanning/screens/ScanningScreenView.h"
#include "Orvane/screens/views/ScreenView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane {

/// The second brand's scanning screen: its progress block with Cancel under it, between the header and the bottom.
///
/// The host makes it by its class name. The header has no subtitle line.
///
/// - Shows: the header, the progress block and Cancel.
/// - States: those of its block.
/// - Keys: those of its header and Cancel.
/// - Accessibility: as for any scanning screen; Cancel carries the cancel identifier.
/// - Reports: as for any scanning screen.
/// - Owner: the host, which makes it by its class name.
class ScreenViewForScanningViewLayoutQuorl final : public BlockScanningScreenView {
public:
    explicit ScreenViewForScanningViewLayoutQuorl(const CGRect& frame = {});

    const Ref<ScreenView>& screenView() const { return screenView_; }
    const Ref<ScanProgressViewLayoutQuorl>& progressView() const { return progressView_; }
    const Ref<BRXTextButton>& cta() const { return cta_; }

protected:
    RVOScreenHeaderView& header() const override { return *screenView_->screenHeaderView(); }
    BRXStackButton& callToAction() const override { return *cta_; }
    NSView& focusedOnShow() const override { return *progressView_->progressBar(); }
    ScanProgressViewProtocol& progressBlock() const override { return *progressView_; }

private:
    void setupLayout();

    Ref<ScreenView> screenView_ = ScreenView::create(false);
    Ref<ScanProgressViewLayoutQuorl> progressView_ = make<ScanProgressViewLayoutQuorl>();
    Ref<BRXTextButton> cta_;
};

} // namespace orvane
