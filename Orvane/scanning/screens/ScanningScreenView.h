#pragma once

#include "Orvane/scanning/screens/ScreenViewForScanningProtocol.h"
#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"

namespace orvane {

/// What the scanning screens share: the texts and back button of their header, their one button, and the focus that
/// moves to the progress when the screen comes and goes.
///
/// - Shows: the header and the screen's one button around its progress.
/// - States: those of its progress.
/// - Keys: those of its header and button.
/// - Accessibility: the focus moves to the progress as the screen comes and goes.
/// - Reports: the back button's click through the `Reporting` that the host gives it.
/// - Owner: the host, which makes it and drives it through its protocol.
class ScanningScreenView : public NSView, public ScreenViewForScanningProtocol {
public:
    using ScanProgressViewProtocol::setCurrentActivity;
    using ScanProgressViewProtocol::setProgress;
    using ScreenViewForScanningProtocol::setCTA;
    using ScreenViewForScanningProtocol::setupBackButton;
    using ScreenViewForScanningProtocol::setupSettingsButton;

    void setup(const std::optional<std::string>& title, const std::optional<std::string>& subtitle) override;
    void setupBackButton(const Reporting& reporting, Predicate predicate, const std::optional<std::string>& navigatorId,
                         const std::vector<std::string>& breadCrumbs) override;
    void setupSettingsButton(const std::string&, const Reporting&, Predicate) override {}
    void setCTA(const std::optional<std::string>& title, BRXStatefulView::ActionBlock action) override;

protected:
    explicit ScanningScreenView(const CGRect& frame);

    virtual RVOScreenHeaderView& header() const = 0;
    virtual BRXStackButton& callToAction() const = 0;
    /// Told that it has the focus whenever the screen enters or leaves a window.
    virtual NSView& focusedOnShow() const = 0;
    /// A header filled without a subtitle line takes none.
    virtual bool takesSubtitle() const { return true; }

    void viewDidMoveToWindow() override;
};

/// A scanning screen around a progress block, which does all that the block's operations ask for.
///
/// - Shows: the header, the progress block and the button.
/// - States: those of its block.
/// - Keys: those of its header and button.
/// - Accessibility: as for any scanning screen.
/// - Reports: as for any scanning screen.
/// - Owner: the host, which makes one of its layouts by its class name or through `ScreenViewForScanning::create()`.
class BlockScanningScreenView : public ScanningScreenView {
public:
    using ScanProgressViewProtocol::setCurrentActivity;
    using ScanProgressViewProtocol::setProgress;

    void setIllustration(Ref<NSImage> image, IllustrationSize size) override;
    Ref<BRXTextField> setCurrentActivity(const std::string& activity,
                                         const std::optional<std::string>& alternative) override;
    Ref<BRXTextField> setCurrentActivityDetail(const std::string& detail,
                                               const std::optional<std::string>& alternative) override;
    void setProgressAnimation(ScanAnimationKind kind) override;
    void setCentralTitle(const std::string& title) override;
    void setCentralProgressHidden(bool hidden) override;
    void setProgress(CGFloat progress, double animationDuration) override;
    void setItemCount(std::uint64_t count) override;
    void setAnimating(bool animating) override;
    void setProgressLabel(const std::string& label) override;

protected:
    using ScanningScreenView::ScanningScreenView;

    virtual ScanProgressViewProtocol& progressBlock() const = 0;
};

} // namespace orvane
