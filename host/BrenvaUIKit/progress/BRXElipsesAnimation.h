#pragma once

#include "host/BrenvaUIKit/animation/BRXEndlessAnimation.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/views/NSView.h"

#include <array>

namespace orvane {

/// Three ellipses that drift round each other while work goes on, and settle into one circle when it is done. The
/// middle stays free for a label. Idle, it shows nothing.
class BRXElipsesAnimation : public NSView, public BRXEndlessAnimation {
public:
    /// What is absent stays as it is.
    struct Settings {
        std::optional<NSColor> color;
        std::optional<CGFloat> lineWidth;
        std::optional<CGFloat> padding;
    };
    struct Style {
        void apply(const Settings& settings) const;
        BRXElipsesAnimation& view;
    };

    BRXElipsesAnimation();

    Style style() { return {*this}; }
    /// Stops, and shows the circle until the next start or restart.
    void finish();
    bool isFinished() const { return isFinished_; }
    void restartAnimating() override;
    void setFrameSize(CGSize size) override;

protected:
    void updateAnimations() override;
    void updateLayer() override;

private:
    std::array<Ref<CAShapeLayer>, 3> ellipses_;
    NSColor color_;
    CGFloat lineWidth_ = 1.5;
    CGFloat padding_ = 0;
    bool isFinished_ = false;
};

} // namespace orvane
