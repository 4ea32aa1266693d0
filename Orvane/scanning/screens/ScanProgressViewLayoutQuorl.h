#pragma once

#include "Orvane/scanning/animations/LensAnimationView.h"
#include "Orvane/scanning/screens/ScanProgressViewProtocol.h"
#include "host/BrenvaUIKit/animation/BRXPropertyAnimatableView.h"
#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"

namespace orvane {

/// The second brand's progress block: the lens over a centred title, a thin bar, and under the bar a line of what is
/// being scanned with the percentage at its end.
///
/// The progress glides, ease-out, through `animator().setValue(value, "animatedProgressValue")`, and the percentage
/// counts along.
///
/// - Shows: the lens, the title, the bar, and the line of what is scanned with its percentage.
/// - States: the progress as it glides; the lens wandering.
/// - Keys: none.
/// - Accessibility: those of its texts.
/// - Reports: none.
/// - Owner: its scanning screen.
class ScanProgressViewLayoutQuorl final : public BRXPropertyAnimatableView, public ScanProgressViewProtocol {
public:
    using ScanProgressViewProtocol::setCurrentActivity;
    using ScanProgressViewProtocol::setProgress;

    explicit ScanProgressViewLayoutQuorl(const CGRect& frame = {});

    const Ref<BRXTextField>& progressTitleLabel() const { return progressTitleLabel_; }
    const Ref<BRXTextField>& progressDescriptionLabel() const { return progressDescriptionLabel_; }
    const Ref<LensAnimationView>& progressAnimation() const { return progressAnimation_; }
    const Ref<BRXTextField>& progressValueLabel() const { return progressValueLabel_; }
    const Ref<BRXLinearProgressView>& progressBar() const { return progressBar_; }
    CGFloat animatedProgressValue() const { return animatedProgressValue_; }
    void setAnimatedProgressValue(CGFloat value);

    /// The lens of each kind of scan.
    static LensKind lensKind(ScanAnimationKind kind);

    void setIllustration(Ref<NSImage>, IllustrationSize) override {}
    /// The alternative is not used: a long text is cut in the middle.
    Ref<BRXTextField> setCurrentActivity(const std::string& activity,
                                         const std::optional<std::string>& alternative) override;
    Ref<BRXTextField> setCurrentActivityDetail(const std::string& detail,
                                               const std::optional<std::string>& alternative) override;
    void setProgressAnimation(ScanAnimationKind kind) override;
    void setCentralTitle(const std::string&) override {}
    void setCentralProgressHidden(bool) override {}
    /// Glides from the value shown now; a duration of 0 sets it at once.
    void setProgress(CGFloat progress, double animationDuration) override;
    void setItemCount(std::uint64_t) override {}
    /// Starts or stops the lens.
    void setAnimating(bool animating) override;
    void setProgressLabel(const std::string&) override {}

private:
    void setupLayout();
    void refreshShownProgress();

    Ref<BRXTextField> progressTitleLabel_;
    Ref<BRXTextField> progressDescriptionLabel_;
    Ref<LensAnimationView> progressAnimation_ = make<LensAnimationView>();
    Ref<BRXTextField> progressValueLabel_;
    Ref<BRXLinearProgressView> progressBar_ = make<BRXLinearProgressView>();
    CGFloat animatedProgressValue_ = 0;
};

} // namespace orvane
