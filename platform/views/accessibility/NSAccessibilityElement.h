#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

namespace orvane {

/// A part of a view that a screen reader treats as a thing of its own, such as the notification that carries an
/// announcement. It takes no room of its own.
class NSAccessibilityElement : public Object, public NSAccessibility {
public:
    explicit NSAccessibilityElement(Weak<NSView> view) : view_(std::move(view)) {}

    NSView* accessibilityView() const override { return view_.get(); }
    CGRect accessibilityFrameInView() const override { return {}; }

private:
    Weak<NSView> view_;
};

} // namespace orvane
