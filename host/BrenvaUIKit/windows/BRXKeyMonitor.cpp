/*
 * The subscription to the application's event monitor is the whole state: while it is held, the
 * handler hears the window's keys.
 */
#include "host/BrenvaUIKit/windows/BRXKeyMonitor.h"

#include "platform/views/NSApplication.h"

namespace orvane {

void BRXKeyMonitor::activate(NSWindow& window) {
    monitor_ = NSApplication::shared().addLocalMonitor(
        weakly(this, [this, watched = Weak<NSWindow>(window)](const NSEvent& event) {
            // A copy, so that a handler may replace or clear `onKeyDown` while it runs.
            const auto handler = onKeyDown;
            return handler && event.type == NSEvent::Type::keyDown && event.window == watched.get() && handler(event);
        }));
}

} // namespace orvane
