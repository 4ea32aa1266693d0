/*
 * Shows a scan's progress as a lens, a title, a bar and a percentage, and animates the progress
 * value itself rather than the views. setProgress() starts a glide on the property registered in
 * the constructor; the property's setter stores each new value in animatedProgressValue_, and
 * refreshShownProgress() updates both the bar and the percentage from that field, so the two
 * agree. setAnimatedProgressValue() jumps to a value without a glide. The lens runs apart from all
 * this, driven by setAnimating() and setProgressAnimation().
 */
#include "Orvane/scanning/screens/ScanProgressViewLayoutQuorl.h"

#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/scanning/progress/ProgressPercentage.h"
#include "Orvane/scanning/screens/ScanProgressBar.h"
#include "UIToolKit/HorizontalAlignment.h"
#include "host/BrenvaUIKit/animation/BRXAnimate.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

#include <array>
#include <cmath>

namespace orvane {
namespace {

// The property is registered, glided and cancelled under this one key; with a different key in one
// of those places the call would not reach this value.
constexpr auto progressKey = "animatedProgressValue";

} // namespace

ScanProgressViewLayoutQuorl::ScanProgressViewLayoutQuorl(const CGRect& frame)
    : BRXPropertyAnimatableView(frame),
      progressTitleLabel_(makeWrappingLabel(BRXBrandFont::h3, NSTextAlignment::center)),
      progressDescriptionLabel_(makeWrappingLabelWithStyle(BRXBrandFont::body1, NSTextAlignment::natural)),
      progressValueLabel_(ORVViewFactory::CreateLabel(
          BRXFontSettings(BRXBrandFont::body1, brx::success(), textAlignments::invertedNatural()),
          NSLineBreakMode::byWordWrapping)) {
    addAnimatableProperty(
        progressKey, [this] { return animatedProgressValue_; },
        [this](CGFloat value) {
            // Writes the field directly: setAnimatedProgressValue() would cancel the very glide
            // that delivers this value.
            animatedProgressValue_ = value;
            refreshShownProgress();
        });
    setupLayout();
}

LensKind ScanProgressViewLayoutQuorl::lensKind(ScanAnimationKind kind) {
    // Indexed by the numeric value of ScanAnimationKind, so the order here must follow that enum:
    // value 3 gives performance, value 8 the last deep, and 9 or more takes the default below.
    static constexpr std::array kinds{LensKind::definitions, LensKind::deep,     LensKind::advanced,
                                      LensKind::performance, LensKind::deep,     LensKind::targeted,
                                      LensKind::drive,       LensKind::targeted, LensKind::deep};
    const auto index = static_cast<std::size_t>(kind);
    // A kind that the host adds later gets the most thorough look.
    return index < kinds.size() ? kinds[index] : LensKind::deep;
}

void ScanProgressViewLayoutQuorl::setupLayout() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // Cutting in the middle keeps both ends of a long path readable, where it starts and its file
    // name.
    progressDescriptionLabel_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    styleScanProgressBar(*progressBar_, brx::success(), brx::surface(), CGLineCap::round);
    progressBar_->setAccessibilityLabel(AccessibilityTexts::ScanProgress());
    addAutolayoutSubviews(
        *this, {progressTitleLabel_, progressBar_, progressValueLabel_, progressDescriptionLabel_, progressAnimation_});
    // The parts hang from the lens down to the bottom edge: under a title 30 points high, the bar
    // starts 32 + 30 + 24 = 86 points below the lens and the description 86 + 4 + 16 = 106 points
    // below it. The lens is only kept from passing the top edge, so spare height stays above it.
    NSLayoutConstraint::activate({
        progressAnimation_->topAnchor() >= topAnchor(),
        progressAnimation_->centerXAnchor() == centerXAnchor(),
        progressTitleLabel_->topAnchor() == progressAnimation_->bottomAnchor() + 32,
        progressTitleLabel_->leadingAnchor() == leadingAnchor(),
        progressTitleLabel_->trailingAnchor() == trailingAnchor(),
        progressBar_->topAnchor() == progressTitleLabel_->bottomAnchor() + 24,
        progressBar_->leadingAnchor() == leadingAnchor(),
        progressBar_->trailingAnchor() == trailingAnchor(),
        progressBar_->heightAnchor() == 4,
        progressDescriptionLabel_->topAnchor() == progressBar_->bottomAnchor() + 16,
        progressDescriptionLabel_->leadingAnchor() == progressBar_->leadingAnchor(),
        progressDescriptionLabel_->bottomAnchor() == bottomAnchor(),
        progressValueLabel_->leadingAnchor() >= progressDescriptionLabel_->trailingAnchor() + 4,
        progressValueLabel_->centerYAnchor() == progressDescriptionLabel_->centerYAnchor(),
        progressValueLabel_->trailingAnchor() == progressBar_->trailingAnchor(),
    });
    refreshShownProgress();
}

void ScanProgressViewLayoutQuorl::setAnimatedProgressValue(CGFloat value) {
    // Must come first: a glide still running would overwrite the new value with its next step.
    cancelAnimation(progressKey);
    animatedProgressValue_ = value;
    refreshShownProgress();
}

void ScanProgressViewLayoutQuorl::refreshShownProgress() {
    progressValueLabel_->setStringValue(std::to_string(progressPercentage(animatedProgressValue_)) + "%");
    progressBar_->setProgress(animatedProgressValue_);
}

Ref<BRXTextField> ScanProgressViewLayoutQuorl::setCurrentActivity(const std::string& activity,
                                                                  const std::optional<std::string>&) {
    progressTitleLabel_->setStringValue(activity);
    return progressTitleLabel_;
}

Ref<BRXTextField> ScanProgressViewLayoutQuorl::setCurrentActivityDetail(const std::string& detail,
                                                                        const std::optional<std::string>&) {
    progressDescriptionLabel_->setStringValue(detail);
    return progressDescriptionLabel_;
}

void ScanProgressViewLayoutQuorl::setProgressAnimation(ScanAnimationKind kind) {
    progressAnimation_->setLensKind(lensKind(kind));
}

void ScanProgressViewLayoutQuorl::setProgress(CGFloat progress, double animationDuration) {
    // What is not a number would leave the glide nowhere to go.
    const CGFloat target = std::isnan(progress) ? 0 : progress;
    // The block only names the target; the values on the way there arrive through the setter
    // registered in the constructor.
    BRXAnimate(animationDuration, CAMediaTimingFunction::easeOut(),
               [this, target] { animator().setValue(target, progressKey); });
}

void ScanProgressViewLayoutQuorl::setAnimating(bool animating) {
    if (animating)
        progressAnimation_->startLensAnimation();
    else
        progressAnimation_->stopLensAnimation();
}

} // namespace orvane
