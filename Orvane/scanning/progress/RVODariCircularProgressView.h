#pragma once

#include "host/BrenvaUIKit/animation/BRXPropertyAnimatableView.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/progress/BRXElipsesAnimation.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// A dial of 100 ticks round a solid ring, both filling with the progress, with drifting ellipses in the middle and
/// the percent over them.
///
/// By itself the view writes the percent and starts the ellipses while work goes on, and finishes them at 1.
/// `setPlainProgressBar` makes it two plain rings. `progress` glides through `animator().setValue(value, "progress")`.
///
/// - Shows: the dial of ticks, the ring, the drifting ellipses and the percent, or two plain rings.
/// - States: idle, working or finished at 1; plain or full.
/// - Keys: none.
/// - Accessibility: a progress indicator whose value is the progress, told of each change.
/// - Reports: each change of the progress with its text to `progressChanged`.
/// - Owner: the progress block that shows it.
class RVODariCircularProgressView : public BRXPropertyAnimatableView, public BRXAnimatable {
public:
    /// Given the progress as it was set and the percent as text, such as "42%".
    using ProgressChanged = std::function<void(CGFloat progress, const std::string& text)>;

    explicit RVODariCircularProgressView(const CGRect& frame = {});

    CGFloat progress() const { return progress_; }
    void setProgress(CGFloat progress);
    /// Whether a change of progress writes the label and moves the ellipses. True at first.
    bool allowImplicitProgressBehavior() const { return allowImplicitProgressBehavior_; }
    void setAllowImplicitProgressBehavior(bool allow) { allowImplicitProgressBehavior_ = allow; }
    /// Called on every change of progress, inside the setter.
    ProgressChanged progressChanged;

    const Ref<BRXCircularProgressView>& outerProgressView() const { return outerProgressView_; }
    const Ref<BRXCircularProgressView>& innerProgressView() const { return innerProgressView_; }
    const Ref<BRXElipsesAnimation>& elipses() const { return elipses_; }
    const Ref<BRXTextField>& label() const { return label_; }

    /// Colours the progress of both rings, and its shadow. The tracks keep theirs.
    void apply(const NSColor& color);
    /// For good: hides the label and the ellipses, and makes all four lines 3 points wide.
    void setPlainProgressBar();

    // These go to the ellipses as they are.

    void startAnimatingWithPhaseHandler(PhaseHandler handler) override;
    void stopAnimating() override;
    void restartAnimating() override;

    NSAccessibilityValue accessibilityValue() const override { return static_cast<double>(progress_); }
    double accessibilityMinValue() const override { return 0; }
    double accessibilityMaxValue() const override { return 1; }

private:
    void setupViews();
    void applyProgress();
    void setLineWidth(BRXCircularProgressView& ring, CGFloat width);

    CGFloat progress_ = 0;
    bool allowImplicitProgressBehavior_ = true;
    Ref<BRXCircularProgressView> outerProgressView_ = make<BRXCircularProgressView>();
    Ref<BRXCircularProgressView> innerProgressView_ = make<BRXCircularProgressView>();
    Ref<BRXElipsesAnimation> elipses_ = make<BRXElipsesAnimation>();
    Ref<BRXTextField> label_;
};

} // namespace orvane
