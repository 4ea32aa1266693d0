/*
 * Checks what the platform reports about screens, first on the single screen that the tests run
 * on, then on a desktop of two that Qt reads from a written configuration. The second check runs
 * in a child process, since Qt must start there with other settings. The child's exit code tells
 * the parent whether anything failed.
 */
#include "platform/views/NSApplication.h"
#include "platform/views/NSScreen.h"
#include "platform/views/NSWindow.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

using Screens = UITest;

TEST_F(Screens, TheOneScreenOffTheDesktopHoldsEveryWindow) {
    const std::vector<NSScreen> screens = NSScreen::screens();
    ASSERT_EQ(screens.size(), 1U);
    const NSScreen& screen = screens.front();
    EXPECT_EQ(screen.frame.origin, CGPoint());
    EXPECT_FALSE(screen.frame.isEmpty());
    EXPECT_TRUE(screen.frame.contains(screen.visibleFrame));
    EXPECT_EQ(screen.backingScaleFactor, 1);
    EXPECT_EQ(NSScreen::main(), screen);

    EXPECT_EQ(window().screen(), screen) << "before it is shown";
    show(make<NSView>());
    EXPECT_EQ(window().screen(), screen);
    const auto sheet = make<NSWindow>(CGSize{200, 100});
    window().beginSheet(sheet);
    settle();
    EXPECT_EQ(sheet->screen(), screen);
    window().endSheet(*sheet);
}

// Qt counts from the top left corner of the desktop, where the primary screen needn't be, and down.
TEST(ScreensOfADesktop, AreInPointsFromTheFirstScreensBottomLeftCornerWithYUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // A fresh process, that starts Qt on a desktop of its own.
    const auto onTwoScreens = [] {
        const TemporaryDirectory directory;
        const auto screens = directory.write("screens.json", R"({"screens": [
            {"name": "Left", "x": 100, "y": 300, "width": 1280, "height": 800, "logicalDpi": 96, "dpr": 1},
            {"name": "Right", "x": 1380, "y": 100, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1}]})");
        // Set before anything here asks for the screens, since Qt picks its platform only as it
        // starts.
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);
        const NSScreen left{
            .frame = {{0, 0}, {1280, 800}}, .visibleFrame = {{0, 0}, {1280, 800}}, .localizedName = "Left"};
        // Left's bottom is at 300 + 800 = 1100 in Qt's coordinates and Right's at 100 + 768 = 868,
        // so Right begins 1100 - 868 = 232 above it; across, 1380 - 100 = 1280.
        const NSScreen right{
            .frame = {{1280, 232}, {1024, 768}}, .visibleFrame = {{1280, 232}, {1024, 768}}, .localizedName = "Right"};
        EXPECT_THAT(NSScreen::screens(), ElementsAre(left, right));

        const auto window = make<NSWindow>(CGSize{400, 300});
        window->setContentView(make<NSView>());
        EXPECT_EQ(window->screen(), left);
        window->makeKeyAndOrderFront();
        NSApplication::shared().processEvents();
        // Left is 1280 wide, so a shift of 1400 takes a window that starts on it past its right
        // edge.
        window->setFrame(window->frame().offsetBy(1400, 0));
        NSApplication::shared().processEvents();
        EXPECT_EQ(window->screen(), right);
        EXPECT_EQ(NSScreen::main(), right);
        window->close();
        // A failed EXPECT doesn't end the child, so the result becomes its exit code: 0 only when
        // nothing failed.
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(onTwoScreens(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace orvane
