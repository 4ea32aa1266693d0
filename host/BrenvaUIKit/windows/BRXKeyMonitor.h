#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

/// Hears of the keys pressed in one window before any view does. Keys that go to a sheet or a menu are not its.
class BRXKeyMonitor final : public Object {
public:
    /// Returns whether it took the key.
    std::function<bool(const NSEvent&)> onKeyDown;

    /// In place of the former window, which it doesn't keep alive.
    void activate(NSWindow& window);
    void deactivate() { monitor_ = {}; }
    bool isActive() const { return static_cast<bool>(monitor_); }

private:
    Subscription monitor_;
};

} // namespace orvane
