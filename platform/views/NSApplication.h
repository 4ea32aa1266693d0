#pragma once

#include "platform/core/CallbackList.h"
#include "platform/graphics/NSAppearance.h"
#include "platform/views/events/NSEvent.h"
#include "platform/views/layout/LayoutTypes.h"

#include <optional>

namespace orvane {

class DesktopSettings;

/// The running program's tie to the desktop. Ask for it on the main thread before making any view or measuring text.
///
/// It starts Qt unless the host already has, and does so without a display where there is none.
class NSApplication {
public:
    /// Returns whether it took the event, which then goes no further.
    using EventMonitor = std::function<bool(const NSEvent&)>;

    static NSApplication& shared();
    /// Keeps all windows off the screen. Only before the first `shared`.
    static void useOffscreenDisplay();
    /// Multiplies the desktop's pixels a point. Only before the first `shared`.
    static void useScaleFactor(CGFloat scale);
    static bool desktopHasDisplay();

    /// Runs the loop until `terminate`, or until the last window is closed. A host with a Qt loop of its own needn't.
    int run();
    void terminate();
    /// Handles what the desktop has waiting, without sleeping.
    void processEvents();

    NSUserInterfaceLayoutDirection userInterfaceLayoutDirection() const { return layoutDirection_; }
    /// Constraints and text follow at once. What a view has worked out from the direction stays until it is rebuilt.
    void setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection direction);

    NSAppearance effectiveAppearance() const { return currentAppearance::value(); }
    /// None follows the desktop.
    void setAppearance(std::optional<NSAppearance> appearance);

    bool isScreenReaderRunning() const;
    /// Replaces the desktop's answer, for a test or a preview. None follows the desktop again.
    void setScreenReaderRunning(std::optional<bool> isRunning) { assumesScreenReader_ = isRunning; }

    /// Those that stand on their own, oldest first.
    const std::vector<NSWindow*>& windows() const { return windows_; }
    /// The monitor sees the events of all windows before any responder does.
    Subscription addLocalMonitor(EventMonitor monitor) { return monitors_.add(std::move(monitor)); }

private:
    friend class NSWindow;

    NSApplication();
    ~NSApplication();
    void updateAppearance();

    std::unique_ptr<DesktopSettings> desktop_;
    NSUserInterfaceLayoutDirection layoutDirection_;
    std::optional<NSAppearance> chosenAppearance_;
    std::optional<bool> assumesScreenReader_;
    std::vector<NSWindow*> windows_;
    CallbackList<bool(const NSEvent&)> monitors_;
};

} // namespace orvane
