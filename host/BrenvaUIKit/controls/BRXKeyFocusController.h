#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Without a ring, a view has to mark the focus in its own way.
enum class NSFocusRingType { exterior, none };

/// Says whether the keyboard can reach a view, and draws the ring round it while it has got there. Keep one as a member
/// of the view, and tell it when the view gains or loses the focus and when it is laid out.
class BRXKeyFocusController {
public:
    explicit BRXKeyFocusController(NSView& view) : view_(view) {}

    /// Whether Tab stops at the view. Until it is set, the view decides.
    std::optional<bool> enableFullKeyboardFocus;

    NSFocusRingType ringType() const { return ringType_; }
    void setRingType(NSFocusRingType type);

    /// Whether the view has the focus and the person is using the keyboard, so that it should show.
    bool isMarked() const { return isMarked_; }
    void setFocused(bool focused);

    /// The shape that the ring keeps clear of.
    void setOutline(const CGRect& rect, CGFloat cornerRadius);

private:
    void updateRing();

    NSView& view_;
    /// There only while it shows.
    Ref<CALayer> ring_;
    NSFocusRingType ringType_ = NSFocusRingType::exterior;
    CGRect outline_;
    CGFloat cornerRadius_ = 0;
    bool isMarked_ = false;
};

} // namespace orvane
