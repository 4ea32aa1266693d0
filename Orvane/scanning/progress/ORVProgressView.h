#pragma once

#include "host/BrenvaUIKit/animation/BRXAnimatable.h"
#include "host/BrenvaUIKit/settings/BRXGradient.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXRotationView.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A ring for the progress of a scan: a thin circle, a half circle in the progress gradient that spins round it while
/// work goes on, and in the middle a large number with a small "%".
///
/// The number is the percent of `progress`, or a count that the caller gives instead. `progress` glides through
/// `animator().setValue(value, "progress")`, and the number counts along.
///
/// - Shows: the thin circle, the spinning half circle and the number with its "%".
/// - States: still or spinning; the number shows the percent or the caller's count.
/// - Keys: none.
/// - Accessibility: none of its own; the scanning screen's texts tell the progress.
/// - Reports: none.
/// - Owner: the progress block of a scanning screen.
class ORVProgressView : public BRXRotationView, public BRXAnimatable {
public:
    explicit ORVProgressView(const CGRect& frame = {});

    CGFloat progress() const { return progress_; }
    void setProgress(CGFloat progress);
    /// Kept for the host; the spin doesn't read it.
    double animationSpeed() const { return animationSpeed_; }
    void setAnimationSpeed(double speed) { animationSpeed_ = speed; }
    const Ref<BRXTextField>& valueLabel() const { return valueLabel_; }
    const Ref<BRXTextField>& percentLabel() const { return percentLabel_; }
    /// Of the half circle, 3 at first.
    CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat width);
    /// Of the circle, 1 at first.
    CGFloat backgroundLineWidth() const { return backgroundLineWidth_; }
    void setBackgroundLineWidth(CGFloat width);

    /// Shows a count in place of the percent. The caller hides the "%" itself. The next progress whose percent differs
    /// shows that instead.
    void updateProgress(std::int64_t count);

    /// One turn a second, for as long as it goes on. The handler is not called.
    void startAnimatingWithPhaseHandler(PhaseHandler handler) override;
    void stopAnimating() override;
    /// Starts a fresh turn from the top.
    void restartAnimating() override;

protected:
    void layout() override;
    void updateLayer() override;

private:
    void setupLayers();
    void updateArcPath();
    void updateBackgroundArcPath();
    void refreshPresentedProgress();
    void arrangeLabels();
    CGPath arc(const CALayer& layer, CGFloat endAngle) const;

    CGFloat progress_ = 0;
    double animationSpeed_ = 1.0;
    Ref<BRXTextField> valueLabel_;
    Ref<BRXTextField> percentLabel_;
    CGFloat lineWidth_ = 3.0;
    CGFloat backgroundLineWidth_ = 1.0;
    BRXGradient gradient_;
    Ref<CAGradientLayer> gradientLayer_ = make<CAGradientLayer>();
    Ref<CAShapeLayer> arcLayer_ = make<CAShapeLayer>();
    Ref<CAShapeLayer> backgroundArcLayer_ = make<CAShapeLayer>();
    Ref<NSStackView> labels_;
    /// The direction that the labels are arranged for.
    std::optional<NSUserInterfaceLayoutDirection> labelsDirection_;
    /// The number on show, a percent or a count. None at first, so that the first refresh writes the label.
    std::int64_t presentedProgress_ = -1;
};

} // namespace orvane
