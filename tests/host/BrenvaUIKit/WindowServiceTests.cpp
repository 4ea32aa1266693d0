/*
 * Checks what works around and between windows: sheets and their buttons, key monitors, title
 * bars, the appearance observer and the lookup of pictures. The fixture shows a screen first,
 * because a sheet needs a window to attach to, and its completion handler collects the codes with
 * which sheets end. Sheets stay attached until something ends them, so a test that presents
 * several ends each before the next.
 */
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/images/BRXResourceManager.h"
#include "host/BrenvaUIKit/theme/BRXAppAppearanceObserver.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXGenericSheetView.h"
#include "host/BrenvaUIKit/windows/BRXKeyMonitor.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "host/BrenvaUIKit/windows/TitleBarBackgroundControllerBase.h"
#include "host/BrenvaUIKit/windows/WindowSizing.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

// Ends its sheet from within the callback that says it has appeared, the earliest moment a
// controller can do so here, to show that the completion still arrives.
class HastyController final : public NSViewController {
    void viewDidAppear() override { brxDismissSelfAsSheet(*this, 5); }
};

class WindowServices : public UITest {
protected:
    WindowServices() { show(screen); }

    Ref<NSViewController> screen = make<NSViewController>();
    std::vector<ModalResponse> codes;
    BRXSheetWindowBase::Completion record = [this](ModalResponse code) { codes.push_back(code); };
};

TEST_F(WindowServices, ASheetIsKeptAliveUntilItsOwnButtonEndsIt) {
    // Held weakly and declared outside the block: once the block ends, the local strong references
    // are gone and only the presentation can keep the controller alive. The button's action also
    // refers to this variable when it is clicked later, so it has to outlive the block.
    Weak<NSViewController> sheet;
    {
        const auto body = make<BRXGenericSheetView>(BRXGenericSheetViewSettings{
            400, {{{70, 70}, {30, 0, 10, 0}}}, NSEdgeInsets{5, 20, 0, 20}, std::nullopt, {24, 0, 16, 0}});
        body->sheetTitle()->setStringValue("Stop the scan?");
        const auto controller = make<NSViewController>();
        controller->setView(body);
        sheet = controller;
        const auto button = make<BRXStatefulView>();
        button->setAccessibilityLabel("Stop");
        addExactConstraints(*button, 100, 30);
        button->actionBlock = [&](auto&) {
            // Two dismissals in one press: the first ends the sheet with 1, and the second must
            // add no code. The weak reference is locked anew each time because the first may have
            // released the controller.
            for (const ModalResponse code : {1, 2}) {
                if (const auto held = sheet.lock())
                    brxDismissSelfAsSheet(*held, code);
            }
        };
        body->buttonStack()->addView(button, NSStackViewGravity::leading);
        EXPECT_TRUE(brxPresentAsSheet(*screen, controller, record));
        settle();
        // The button is centred, (400 - 100) / 2 = 150. Above it lie the picture with its insets,
        // 30 + 70 + 10, then 5 over the title, the title itself and 24 over the buttons, which
        // makes 139 plus the title's height. The sheet ends 16 below the button.
        EXPECT_EQ(placeIn(*button, *body), (CGRect{150, 139 + body->sheetTitle()->frame().height(), 100, 30}));
        EXPECT_EQ(window().attachedSheet()->frame().height(), placeIn(*button, *body).maxY() + 16);
    }
    EXPECT_EQ(window().attachedSheet()->title(), "Stop the scan?");

    click(*findNamed(window().attachedSheet()->frameView(), "Stop"));
    EXPECT_THAT(codes, ElementsAre(1));
    // With the sheet ended nothing holds the controller any more, so the weak reference is empty.
    EXPECT_FALSE(sheet);
}

/// Return goes to the primary button, even from another button that shows the focus, which Space presses. Escape goes
/// to the button that the content chose, and a lone button answers both.
TEST_F(WindowServices, ReturnAndEscapePressTheButtonsOfASheetWhereverTheFocusIs) {
    using Style = BRXComponentType::Control::Style;
    std::vector<std::string> pressed;
    // The buttons only record their titles and do not dismiss, so one sheet can take several key
    // presses.
    const auto present = [&](const std::vector<std::tuple<const char*, Style, std::vector<NSEvent::Key>>>& buttons) {
        const auto body = make<BRXGenericSheetView>(BRXGenericSheetViewSettings{400});
        const auto controller = make<NSViewController>();
        controller->setView(body);
        for (const auto& [title, style, keys] : buttons) {
            body->buttonStack()->addView(make<BRXTextButton>(BRXTextButton::Settings{
                                             .title = title,
                                             .style = style,
                                             .action = [&pressed, title](auto&) { pressed.emplace_back(title); },
                                             .keyEquivalents = keys,
                                         }),
                                         NSStackViewGravity::leading);
        }
        brxPresentAsSheet(*screen, controller);
        settle();
    };
    present({{"Stop", Style::secondary, {}}, {"Keep scanning", Style::primary, {NSEvent::Key::escape}}});
    // Tab moves the focus to "Stop", the button that is not primary. Without this the keys below
    // could not show that Return passes over the focused button while Space presses it.
    press(NSEvent::Key::tab);
    ASSERT_EQ(findNamed(*window().attachedSheet()->contentView(), "Stop").get(),
              window().attachedSheet()->firstResponder());
    for (const auto key : {NSEvent::Key::return_, NSEvent::Key::escape, NSEvent::Key::space})
        press(key);
    EXPECT_THAT(pressed, ElementsAre("Keep scanning", "Keep scanning", "Stop"));
    window().endSheet(*window().attachedSheet());

    pressed.clear();
    present({{"Got it", Style::secondary, {}}});
    for (const auto key : {NSEvent::Key::return_, NSEvent::Key::escape})
        press(key);
    EXPECT_THAT(pressed, ElementsAre("Got it", "Got it"));
    window().endSheet(*window().attachedSheet());

    pressed.clear();
    // Neither button is primary or has a key of its own, so Return falls to the focused "Later"
    // and Escape presses nothing.
    present({{"Later", Style::secondary, {}}, {"Restart", Style::secondary, {}}});
    for (const auto key : {NSEvent::Key::return_, NSEvent::Key::escape})
        press(key);
    EXPECT_THAT(pressed, ElementsAre("Later"))
        << "without a default, Return presses the button that shows the focus; which cancels is the content's to say";
}

TEST_F(WindowServices, PresentingAlwaysCompletesAndDismissingWhatIsNoSheetDoesNothing) {
    // A new controller is in no window and a screen cannot be its own sheet. Both calls return
    // false, yet the completion still runs with the abort code, so a caller may rely on it to
    // finish its work.
    EXPECT_FALSE(brxPresentAsSheet(*make<NSViewController>(), make<NSViewController>(), record));
    EXPECT_FALSE(brxPresentAsSheet(*screen, screen, record));
    EXPECT_TRUE(brxPresentAsSheet(*screen, make<HastyController>(), record));
    // The screen is not a sheet, so the 9 must not turn up among the codes.
    brxDismissSelfAsSheet(*screen, 9);
    EXPECT_THAT(codes, ElementsAre(NSModalResponse::abort, NSModalResponse::abort, 5));
    EXPECT_EQ(window().attachedSheet(), nullptr);
}

TEST_F(WindowServices, AKeyMonitorHearsOnlyItsWindowWhileItIsActive) {
    std::string heard;
    const auto monitor = make<BRXKeyMonitor>();
    // The assignment yields the whole string, which is not empty after a key with characters, so
    // the handler returns true for it.
    monitor->onKeyDown = [&](const NSEvent& event) { return !(heard += event.characters).empty(); };
    monitor->activate(window());
    // A second activation must not add a second listener: "a" is heard once, and one deactivation
    // is enough to silence "c".
    monitor->activate(window());
    type("a");
    brxPresentAsSheet(*screen, make<NSViewController>());
    type("b");
    // The sheet took "b" and has to go, so that "c" is typed into the monitored window and only
    // the deactivation can keep it from being heard.
    window().attachedSheet()->close();
    monitor->deactivate();
    type("c");
    EXPECT_EQ(heard, "a");
}

TEST_F(WindowServices, ATitleBarZoomsItsWindowOnADoubleClickAndAResizeKeepsTheTop) {
    const auto titleBar = make<TitleBarBackgroundControllerBase>();
    window().makeKeyAndOrderFront();
    emplaceContentView(*screen->view(), titleBar->view(), false);
    click(*titleBar->view());
    EXPECT_FALSE(window().isZoomed());
    doubleClick(*titleBar->view());
    EXPECT_TRUE(window().isZoomed());
    doubleClick(*titleBar->view());
    EXPECT_FALSE(window().isZoomed());

    // The top edge is maxY, so a new height has to move the origin as well, to top - 420.
    const CGFloat top = window().frame().maxY();
    resizeWithFixedTop(window(), 420);
    EXPECT_EQ(window().frame().height(), 420);
    EXPECT_EQ(window().frame().maxY(), top);
}

TEST_F(WindowServices, AppearanceChangesArePostedWhileAnyClientObserves) {
    int posts = 0;
    const auto subscription =
        NSNotificationCenter::defaultCenter().addObserver(appAppearanceChanged, nullptr, [&](auto&) { ++posts; });
    auto& observer = BRXAppAppearanceObserver::shared();
    observer.startObserving();
    observer.startObserving();
    // Two starts need two stops. The first stop leaves one client, so the change to dark is
    // posted; the second leaves none, so the change to light is not. That makes one post.
    for (const auto appearance : {NSAppearance::dark, NSAppearance::light}) {
        observer.stopObserving();
        NSApplication::shared().setAppearance(appearance);
    }
    EXPECT_EQ(posts, 1);
}

TEST_F(WindowServices, APictureIsFoundByItsNameAndByNothingElse) {
    const TemporaryDirectory directory;
    for (const char* file : {"images/logo.svg", "images/inner/logo.svg", "secret.svg"})
        directory.write(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"/>)");
    directory.write("images/broken.png", "not a picture");
    const auto bundle = make<NSBundle>(directory.path());
    auto& manager = BRXResourceManager::sharedManager();

    const auto logo = manager.image("logo", *bundle);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), (CGSize{12, 8}));
    EXPECT_EQ(manager.image("logo", *bundle), logo);
    // Each name has a file that a looser lookup might reach: one above the images folder, one in a
    // folder inside it, and one whose ninth character is a null, where a C string would end and
    // give "logo.svg". The last file is found by name but cannot be read as a picture.
    for (const std::string& name :
         {std::string("../secret"), std::string("inner/logo"), std::string("logo.svg\0", 9), std::string("broken")})
        EXPECT_FALSE(manager.image(name, *bundle)) << name;
}

} // namespace
} // namespace orvane
