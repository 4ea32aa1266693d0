#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

namespace orvane {

/// A part of a view that a screen reader treats as a thing of its own, such as a link in a text.
class NSAccessibilityElement : public Object, public NSAccessibility {
public:
    explicit NSAccessibilityElement(Weak<NSView> view) : view_(std::move(view)) {}

    std::function<void()> onPress;

    NSView* accessibilityView() const override { return view_.get(); }
    CGRect accessibilityFrameInView() const override { return frame_; }
    void setAccessibilityFrameInView(const CGRect& frame) { frame_ = frame; }

    bool accessibilityPerformPress() override {
        const bool isPressable = onPress != nullptr;
        invokeCallback(*this, onPress);
        return isPressable;
    }

private:
    Weak<NSView> view_;
    CGRect frame_;
};

} // namespace orvane
