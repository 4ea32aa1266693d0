#include "platform/views/scrolling/NSScroller.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr CGFloat shortestKnob = 28;

} // namespace

NSScroller::NSScroller(NSUserInterfaceLayoutOrientation orientation)
    : isVertical_(orientation == NSUserInterfaceLayoutOrientation::vertical) {
    setAccessibilityRole(NSAccessibilityRole::scrollBar);
    addTrackingArea({});
}

void NSScroller::setPosition(double position, double knobProportion) {
    if (position == position_ && knobProportion == knobProportion_)
        return;
    position_ = position;
    knobProportion_ = knobProportion;
    setAccessibilityValue(position);
    setNeedsDisplay();
}

CGFloat NSScroller::trackLength() const {
    return isVertical_ ? bounds().height() : bounds().width();
}

CGFloat NSScroller::knobLength() const {
    return std::min(std::max(trackLength() * knobProportion_, shortestKnob), trackLength());
}

CGRect NSScroller::knobRect() const {
    const CGFloat start = (trackLength() - knobLength()) * position_;
    return isVertical_ ? CGRect{0, start, bounds().width(), knobLength()}
                       : CGRect{start, 0, knobLength(), bounds().height()};
}

bool NSScroller::mouseDown(const NSEvent& event) {
    const CGPoint point = convertFrom(event.locationInWindow, nullptr);
    grip_ = knobRect().contains(point) ? along(point - knobRect().origin) : knobLength() / 2;
    mouseDragged(event);
    return true;
}

void NSScroller::mouseDragged(const NSEvent& event) {
    const CGFloat travel = trackLength() - knobLength();
    if (grip_ && travel > 0)
        invokeCallback(*this, onScroll,
                       std::clamp((along(convertFrom(event.locationInWindow, nullptr)) - *grip_) / travel, 0.0, 1.0));
}

void NSScroller::mouseUp(const NSEvent&) {
    grip_.reset();
    setNeedsDisplay();
}

void NSScroller::mouseEntered(const NSEvent&) {
    isHovered_ = true;
    setNeedsDisplay();
}

void NSScroller::mouseExited(const NSEvent&) {
    isHovered_ = false;
    setNeedsDisplay();
}

void NSScroller::draw(CGContext& context) {
    const bool isInUse = isHovered_ || grip_;
    const CGFloat margin = isInUse ? 2 : 4;
    const CGRect knob = isVertical_ ? knobRect().insetBy(margin, 3) : knobRect().insetBy(3, margin);
    context.fill(CGPath::roundedRect(context.alignedToPixels(knob), thickness),
                 NSColor::label().withAlphaComponent(isInUse ? 0.5 : 0.28));
}

} // namespace orvane
