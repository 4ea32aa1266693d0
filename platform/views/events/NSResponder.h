#pragma once

#include "platform/core/Weak.h"
#include "platform/views/events/NSEvent.h"

namespace orvane {

/// Something that events can go to: a view, a view controller or a window.
///
/// A handler returns whether it took the event. A key that is not taken goes up the responder chain. A click or a
/// turn of the wheel goes to the next view under the pointer, be that a sibling below or the superview, so labels,
/// pictures and plain containers are no obstacle.
class NSResponder : public Object {
public:
    /// After a view its controller, then its superview, and at last the window.
    virtual NSResponder* nextResponder() const { return nullptr; }

    virtual bool acceptsFirstResponder() const { return false; }
    /// The window already names this responder as the first. Returning false makes the window the first instead.
    virtual bool becomeFirstResponder() { return true; }
    /// The window still names this responder as the first. Returning false keeps it so.
    virtual bool resignFirstResponder() { return true; }
    /// Runs on the first responder of each window when the window at the top starts or stops marking the focus, as
    /// the keyboard or the pointer comes into use. See `NSWindow::isNavigatingByKeyboard`.
    virtual void focusMarkingDidChange() {}

    /// Whoever takes the press gets the drags and the release, wherever they happen.
    virtual bool mouseDown(const NSEvent&) { return false; }
    virtual void mouseDragged(const NSEvent&) {}
    virtual void mouseUp(const NSEvent&) {}
    virtual bool rightMouseDown(const NSEvent&) { return false; }
    virtual bool scrollWheel(const NSEvent&) { return false; }

    /// These three need a tracking area.
    virtual void mouseEntered(const NSEvent&) {}
    virtual void mouseMoved(const NSEvent&) {}
    virtual void mouseExited(const NSEvent&) {}

    virtual bool keyDown(const NSEvent&) { return false; }
    virtual bool keyUp(const NSEvent&) { return false; }
};

} // namespace orvane
