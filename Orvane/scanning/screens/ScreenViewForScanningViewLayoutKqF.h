#pragma once

#include "Orvane/scanning/screens/ScanningScreenView.h"
#include "Orvane/screens/views/ScreenView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// The scanning screen of the KqF family: a thin bar at the top with a caption, a detail and a button under it, and
/// below them an illustration over a title with its percentage and a subtitle.
///
/// The host makes it by its class name. It truncates the percentage, and a count fills the bar.
///
/// - Shows: the bar with its caption, detail and button, then the illustration, the title with its percentage and the
///   subtitle.
/// - States: the progress, as a share or a count.
/// - Keys: those of its header and button.
/// - Accessibility: as for any scanning screen; the button carries the cancel identifier.
/// - Reports: as for any scanning screen.
/// - Owner: the host, which makes it by its class name.
class ScreenViewForScanningViewLayoutKqF final : public ScanningScreenView {
public:
    explicit ScreenViewForScanningViewLayoutKqF(const CGRect& frame = {});

    const Ref<ScreenView>& screenView() const { return screenView_; }
    const Ref<BRXLinearProgressView>& progressBar() const { return progressBar_; }
    const Ref<BRXTextField>& progressLabel() const { return progressLabel_; }
    const Ref<BRXTextField>& progressDetail() const { return progressDetail_; }
    const Ref<BRXTextButton>& cta() const { return cta_; }
    const Ref<NSImageView>& centralIllustration() const { return centralIllustration_; }
    const Ref<BRXTextField>& centralTitle() const { return centralTitle_; }
    const Ref<BRXLabel>& centralProgress() const { return centralProgress_; }
    const Ref<BRXTextField>& centralSubtitle() const { return centralSubtitle_; }
    /// The title with the percentage beside it, on one baseline.
    const Ref<NSStackView>& centralTitleStack() const { return centralTitleStack_; }
    const Ref<NSStackView>& centralSubtitleStack() const { return centralSubtitleStack_; }

    /// A later size replaces the earlier one.
    void setIllustration(Ref<NSImage> image, IllustrationSize size) override;
    Ref<BRXTextField> setCurrentActivity(const std::string& activity,
                                         const std::optional<std::string>& alternative) override;
    Ref<BRXTextField> setCurrentActivityDetail(const std::string& detail,
                                               const std::optional<std::string>& alternative) override;
    void setProgressAnimation(ScanAnimationKind) override {}
    void setCentralTitle(const std::string& title) override;
    void setCentralProgressHidden(bool hidden) override;
    /// At once: the duration is not used.
    void setProgress(CGFloat progress, double animationDuration) override;
    void setItemCount(std::uint64_t count) override;
    void setAnimating(bool) override {}
    void setProgressLabel(const std::string& label) override;

protected:
    RVOScreenHeaderView& header() const override { return *screenView_->screenHeaderView(); }
    BRXStackButton& callToAction() const override { return *cta_; }
    NSView& focusedOnShow() const override { return *progressBar_; }
    bool takesSubtitle() const override { return false; }

private:
    void setupLayout();

    Ref<ScreenView> screenView_ = ScreenView::create(false);
    Ref<NSView> contentView_;
    Ref<BRXLinearProgressView> progressBar_ = make<BRXLinearProgressView>();
    Ref<BRXTextField> progressLabel_;
    Ref<BRXTextField> progressDetail_;
    Ref<BRXTextButton> cta_;
    Ref<NSImageView> centralIllustration_ = make<NSImageView>();
    Ref<BRXTextField> centralTitle_;
    Ref<BRXLabel> centralProgress_;
    Ref<BRXTextField> centralSubtitle_;
    Ref<NSStackView> centralTitleStack_;
    Ref<NSStackView> centralSubtitleStack_;
    NSLayoutConstraints illustrationSize_;
};

} // namespace orvane
