/*
 * Implements the fixture's helpers: a check is repeated per reading direction, and a bare view is
 * wrapped in a controller so that it is shown as a screen.
 */
#include "ScreensTest.h"

namespace orvane {
namespace {

class Screen final : public ViewControllerBase {
public:
    Screen(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
           ViewControllerSetupContext context, Ref<NSView> content)
        : ViewControllerBase(std::move(services), std::move(cache), std::move(context)), content_(std::move(content)) {}

protected:
    // Hands the content over once and leaves the member null, so loadView must not run a second
    // time.
    void loadView() override { setView(std::exchange(content_, nullptr)); }

private:
    Ref<NSView> content_;
};

} // namespace

void ScreensTest::inBothDirections(const std::function<void(bool isRightToLeft)>& check) {
    for (const bool isRightToLeft : {false, true}) {
        SCOPED_TRACE(isRightToLeft ? "right to left" : "left to right");
        // Set before the check runs, so that views made inside it are laid out in this direction.
        NSApplication::shared().setUserInterfaceLayoutDirection(
            isRightToLeft ? NSUserInterfaceLayoutDirection::rightToLeft : NSUserInterfaceLayoutDirection::leftToRight);
        check(isRightToLeft);
        closeWindow();
    }
}

CGRect ScreensTest::mirrored(CGRect frame, bool isRightToLeft, CGFloat width) {
    // In a width of 800, a frame at x 60 and 100 wide ends at 160 and so moves to x 640.
    if (isRightToLeft)
        frame.origin.x = width - frame.maxX();
    return frame;
}

NSWindow& ScreensTest::showScreen(Ref<NSView> view, CGSize size) {
    return show(host().makeController<Screen>(std::move(view)), size);
}

} // namespace orvane
