#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

/// Takes the pointer's events of a window, and of all that is attached to it, to the right views.
class PointerRouter {
public:
    explicit PointerRouter(NSWindow& window) : window_(window) {}

    /// The event is in the coordinates of the window at the top.
    void send(NSEvent event);
    /// Views move under a pointer that rests, too.
    void refresh();

private:
    /// The window that the pointer is in. Null where a sheet or a menu bars the way.
    NSWindow* windowUnderPointer() const;
    /// From front to back.
    NSViews viewsUnderPointer() const;
    /// The frontmost view that tracks the pointer covers all behind it but its own ancestors.
    NSViews uncoveredViewsUnderPointer() const;
    /// `event_` as `window` sees it.
    NSEvent eventIn(NSWindow* window) const;
    /// Returns whether the click has been used up by that.
    bool closePopUpsClickedAway();
    void press();
    /// Offers the event to each view under the pointer and its controller, and returns the one that takes it.
    Ref<NSResponder> offer(bool (NSResponder::*handler)(const NSEvent&));
    NSWindow* windowOf(NSResponder& responder) const;

    NSWindow& window_;
    /// The latest, or none while the pointer is elsewhere.
    std::optional<NSEvent> event_;
    Weak<NSResponder> pressed_;
    std::vector<Weak<NSView>> hovered_;
};

} // namespace orvane
