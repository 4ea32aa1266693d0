#pragma once

#include "platform/core/NSNotificationCenter.h"
#include "platform/layers/CAGradientLayer.h"

namespace orvane {

/// A disc of 650 points, clear in the middle and tinted at the rim, that grows from nothing and fades out once every
/// 5.5 seconds while it runs. It stands in the middle of its superlayer, behind scanning content, and follows the
/// appearance. Between pulses, and until started, it shows nothing.
///
/// - Shows: the pulsing disc.
/// - States: stopped, or pulsing normally or critically.
/// - Keys: none.
/// - Accessibility: none; it is decoration.
/// - Reports: none.
/// - Owner: the scanning view whose layer holds it.
class RVOSonarLayer : public CAGradientLayer {
public:
    /// Normal is the accent colour, faint; critical the critical colour, stronger.
    enum class PulseTypes { normal, critical };

    RVOSonarLayer();
    ~RVOSonarLayer() override;

    PulseTypes pulseType() const { return pulseType_; }
    /// Recolours the rim at once, also during a pulse.
    void setPulseType(PulseTypes type);
    NSColor foregroundColor() const;

    /// The first pulse comes 2.5 s later. Each call adds a pulse of its own beside those running.
    void start();
    void stop();

protected:
    void layoutSublayers() override;

private:
    void layoutSonar();
    void applyGradientColors();

    PulseTypes pulseType_ = PulseTypes::normal;
    const CGFloat radius_ = 325;
    const double animationDuration_ = 3.0;
    const double pulseInterval_ = 2.5;
    Subscription appearanceChanges_;
};

} // namespace orvane
