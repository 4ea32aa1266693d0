#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// A slim scroll bar that lies over the content and widens under the pointer.
class NSScroller : public NSView {
public:
    static constexpr CGFloat thickness = 12;

    explicit NSScroller(NSUserInterfaceLayoutOrientation orientation);

    /// Gets the position asked for by dragging the knob or by a click beside it.
    std::function<void(double position)> onScroll;

    /// From 0 at the top or left to 1.
    /// `knobProportion` is the share of the document that is on show.
    void setPosition(double position, double knobProportion);
    CGRect knobRect() const;

    bool isFlipped() const override { return true; }
    bool mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;

protected:
    void draw(CGContext& context) override;

private:
    CGFloat along(CGPoint point) const { return isVertical_ ? point.y : point.x; }
    CGFloat trackLength() const;
    CGFloat knobLength() const;

    bool isVertical_;
    double position_ = 0;
    double knobProportion_ = 1;
    bool isHovered_ = false;
    /// While dragging: where in the knob the pointer holds it.
    std::optional<CGFloat> grip_;
};

} // namespace orvane
