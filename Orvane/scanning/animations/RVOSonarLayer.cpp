/*
 * Shows a pulse by animating a layer whose own opacity stays at 0, so it is invisible whenever no
 * animation is in effect. Starting lays the disc out, colours it and adds an endlessly repeating
 * group; stopping removes the animations. A change of appearance or pulse type only recolours the
 * gradient and leaves a running pulse alone.
 */
#include "Orvane/scanning/animations/RVOSonarLayer.h"

#include "host/BrenvaUIKit/theme/BRXAppAppearanceObserver.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/CAAnimationGroup.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/layers/animation/CAKeyframeAnimation.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <limits>

namespace orvane {

RVOSonarLayer::RVOSonarLayer() {
    BRXAppAppearanceObserver::shared().startObserving();
    // The callback holds a bare pointer to the layer, so the subscription must not outlive it.
    appearanceChanges_ = NSNotificationCenter::defaultCenter().addObserver(
        appAppearanceChanged, nullptr, [this](const NSNotification&) { applyGradientColors(); });
    setOpacity(0); // Only the pulse shows it.
    layoutSonar();
    applyGradientColors();
}

RVOSonarLayer::~RVOSonarLayer() {
    appearanceChanges_ = {};
    BRXAppAppearanceObserver::shared().stopObserving();
}

void RVOSonarLayer::setPulseType(PulseTypes type) {
    pulseType_ = type;
    applyGradientColors();
}

NSColor RVOSonarLayer::foregroundColor() const {
    return pulseType_ == PulseTypes::normal ? brx::accent().withAlphaComponent(0.15)
                                            : brx::critical().withAlphaComponent(0.5);
}

void RVOSonarLayer::start() {
    setOpacity(0);
    layoutSonar();
    applyGradientColors();

    CABasicAnimation scale("transform.scale.xy", 0.0, 1.0);
    scale.duration = animationDuration_;
    scale.timingFunction = CAMediaTimingFunction::easeOut();
    CAKeyframeAnimation fade("opacity", {1.0, 0.5, 0.0});
    fade.duration = animationDuration_;
    fade.calculationMode = CAKeyframeAnimation::CalculationMode::cubic;

    // The pulse, then the layer's own opacity of 0 until the next.
    CAAnimationGroup pulse;
    // Both animations last 3 s in a group of 5.5 s, and once they end the layer falls back to its
    // opacity of 0 for the remaining 2.5 s.
    pulse.add(scale);
    pulse.add(fade);
    pulse.duration = animationDuration_ + pulseInterval_;
    pulse.repeatCount = std::numeric_limits<double>::infinity();
    pulse.beginTime = Clock::uptime() + pulseInterval_;
    add(pulse);
}

void RVOSonarLayer::stop() {
    removeAllAnimations();
}

void RVOSonarLayer::layoutSublayers() {
    CAGradientLayer::layoutSublayers();
    layoutSonar();
}

void RVOSonarLayer::layoutSonar() {
    // Keeps the new size and place from being animated implicitly. A layer without a superlayer is
    // centred on the origin until it is laid out again.
    CATransaction::withoutActions([&] {
        setBounds({0, 0, 2 * radius_, 2 * radius_});
        setPosition(superlayer() ? superlayer()->bounds().center() : CGPoint{});
        setCornerRadius(radius_);
    });
}

void RVOSonarLayer::applyGradientColors() {
    setColors({NSColor::clear(), foregroundColor()});
    // A radial gradient runs from the start point to an ellipse set by the end point. From the
    // middle to the corner, that ellipse touches the layer's edges, so the tint is full exactly at
    // the rim.
    setStartPoint({0.5, 0.5});
    setEndPoint({1, 1});
    setType(CAGradientLayerType::radial);
}

} // namespace orvane
