/*
 * Swaps screens in a container inside a test window, steps the clock by hand and checks what
 * TransitionAnimator has done at each moment. The base fixture puts a red screen in place and
 * clears the log, so a test starts with one screen shown and nothing logged. Screens' hooks and
 * the completion of swap() write to that one log, which lets a test check their order against each
 * other. Pixels, layer opacity, subviews and the window's frame show the state in mid-transition.
 * The focus tests build on the same fixture with screens of buttons and also record each change of
 * first responder.
 */
#include "../RecordingScreen.h"
#include "Orvane/screens/navigation/TransitionAnimator.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using Transition = TransitionAnimator::Transition;

// Full red and full blue share no channel, so a single pixel tells which screen covers a point.
const NSColor oldColor{1, 0, 0};
const NSColor newColor{0, 0, 1};

class TransitionAnimatorTest : public HostTest {
protected:
    // The members are built before this body runs, so the container and both screens exist by now.
    // The outgoing screen goes in without a transition, as the state that tests start from.
    TransitionAnimatorTest() {
        parent->setView(container);
        show(parent, {400, 300});
        swap(nullptr, outgoing, Transition::noTransition());
        settle();
        // The swap above has logged hooks and a "done" of its own. Dropping them lets tests match
        // the whole log.
        log.clear();
    }

    // Each screen gets the fixture's log to write its hooks to, with its name in front, as in "old
    // willRemove".
    Ref<RecordingScreen<>> screen(const std::string& name, NSColor color) {
        return host().makeController<RecordingScreen<>>(name, log, color);
    }

    // A null `from` stands for having no screen to replace. The completion logs "done", so its
    // place among the hooks shows when the swap counted as finished.
    void swap(Ref<NSViewController> from, Ref<NSViewController> to, const Transition& transition) {
        TransitionAnimator::run(from, to, *container, *parent, transition, [this] { log.emplace_back("done"); });
    }

    /// What the container shows at a share of its width, half way up.
    std::uint32_t shownAt(CGFloat share) { return pixel(*container, {container->bounds().width() * share, 150}); }

    // Reads the presentation layer, which follows a running animation. The view's own alpha would
    // not tell how far a fade has come.
    CGFloat opacity(NSViewController& controller) { return controller.view()->layer()->presentation()->opacity(); }

    // Must stay above the screens: members are built in order of declaration, and the initialisers
    // of `outgoing` and `incoming` pass this log on.
    std::vector<std::string> log;
    Ref<NSViewController> parent = make<NSViewController>();
    Ref<NSView> container = views::make();
    Ref<RecordingScreen<>> outgoing = screen("old", oldColor);
    Ref<RecordingScreen<>> incoming = screen("new", newColor);
};

// With a null `from` even the default fade is skipped: "done" is logged before the clock has
// moved. The container still held the fixture's red screen, yet just the new view is left, and the
// log has no hook for the old one.
TEST_F(TransitionAnimatorTest, TheFirstScreenIsShownAtOnceWhateverTheTransition) {
    const auto first = screen("first", newColor);
    swap(nullptr, first, Transition::defaultTransition());
    EXPECT_THAT(log, ElementsAre("first willAdd", "first didEnd", "done"));
    EXPECT_EQ(first->parent(), parent.get());
    EXPECT_EQ(container->subviews(), NSViews{first->view()});
    // The frame is compared after settling, when layout has run. The checks above need no layout.
    settle();
    EXPECT_EQ(first->view()->frame(), container->bounds());
}

// Follows one crossfade through its start, middle and end. Half opacity at 0.3 puts the end at
// about 0.6, and the steps add up to 0.6101, just past it.
TEST_F(TransitionAnimatorTest, HooksRunAroundTheAnimationsAndTheSwapEndsWithTheIncomingFade) {
    swap(outgoing, incoming, Transition::defaultTransition());
    // No time has passed yet, but both "will" hooks have run and both views are in. The incoming
    // view comes later in the list, so it lies on top.
    EXPECT_THAT(log, ElementsAre("old willRemove", "new willAdd"));
    EXPECT_EQ(container->subviews(), (NSViews{outgoing->view(), incoming->view()}));

    advance(0.0001);
    EXPECT_NEAR(opacity(*incoming), 0, 0.01);
    EXPECT_NEAR(opacity(*outgoing), 1, 0.01);
    advance(0.3);
    EXPECT_NEAR(opacity(*incoming), 0.5, 0.05);
    EXPECT_NEAR(opacity(*outgoing), 0.5, 0.05);
    // Still the two "will" entries: the "did" hooks have to wait for the fades to end.
    EXPECT_EQ(log.size(), 2);

    advance(0.31);
    EXPECT_THAT(log, ElementsAre("old willRemove", "new willAdd", "old didRemove", "new didEnd", "done"));
    EXPECT_EQ(container->subviews(), NSViews{incoming->view()});
    EXPECT_EQ(parent->children(), std::vector<Ref<NSViewController>>{incoming});
    // The outgoing view ends hidden but with its alpha back at 1. Left at 0 by the fade, it would
    // stay invisible when shown again later.
    EXPECT_TRUE(outgoing->view()->isHidden());
    EXPECT_EQ(outgoing->view()->alphaValue(), 1);
    EXPECT_EQ(incoming->view()->alphaValue(), 1);
    EXPECT_EQ(shownAt(0.5), rgba(newColor));
}

// Samples a quarter and three quarters of the width, so half way through a slide each point lies
// well inside one of the two screens.
TEST_F(TransitionAnimatorTest, ASlideMovesBothScreensTowardsTheLeadingSideInEitherDirection) {
    for (const auto direction :
         {NSUserInterfaceLayoutDirection::leftToRight, NSUserInterfaceLayoutDirection::rightToLeft}) {
        SCOPED_TRACE(direction == NSUserInterfaceLayoutDirection::rightToLeft ? "right to left" : "left to right");
        // The direction belongs to the shared application object, so it holds for both swaps of
        // this pass.
        NSApplication::shared().setUserInterfaceLayoutDirection(direction);
        const bool isRtL = direction == NSUserInterfaceLayoutDirection::rightToLeft;
        swap(outgoing, incoming, Transition::slideForward(1));
        advance(0.5);
        // In a container 400 wide, half of a forward slide moves both screens by 200. Left to
        // right, the old one then covers x = 100 and the new one x = 300; right to left, the sides
        // change places.
        EXPECT_EQ(shownAt(isRtL ? 0.75 : 0.25), rgba(oldColor));
        EXPECT_EQ(shownAt(isRtL ? 0.25 : 0.75), rgba(newColor));
        advance(0.5);
        EXPECT_EQ(shownAt(0.25), rgba(newColor));

        // Going back, the screens split the width at half time just as they did going forward, and
        // the old one ends up covering it. That also puts `outgoing` back in place for the next
        // pass of the loop.
        swap(incoming, outgoing, Transition::slideBackward(1));
        advance(0.5);
        EXPECT_EQ(shownAt(isRtL ? 0.25 : 0.75), rgba(newColor));
        EXPECT_EQ(shownAt(isRtL ? 0.75 : 0.25), rgba(oldColor));
        advance(0.5);
        EXPECT_EQ(shownAt(0.75), rgba(oldColor));
    }
}

TEST_F(TransitionAnimatorTest, SeparateTransitionsTakeTurnsWithHalfTheTimeEach) {
    // Without the option the old screen's part takes the full duration. With it the duration is
    // shared out, 0.5 of 1 for each part.
    EXPECT_EQ(Transition::crossfade(1, {}).old->duration, 1);
    const auto transition = Transition::crossfade(1, {}, Transition::Option::separateTransitions);
    EXPECT_EQ(transition.new_->duration, 0.5);
    EXPECT_FALSE(transition.resizesWindow());

    // At 0.3 the outgoing fade is 0.3 / 0.5 = 60% done, which leaves an opacity of 0.4. At 0.7 the
    // incoming one has run for 0.2 of its 0.5 and has reached 0.4 from below. The two views are
    // never in the container together at the moments checked.
    swap(outgoing, incoming, transition);
    advance(0.3);
    EXPECT_EQ(container->subviews(), NSViews{outgoing->view()});
    EXPECT_NEAR(opacity(*outgoing), 0.4, 0.1);
    advance(0.4);
    EXPECT_EQ(container->subviews(), NSViews{incoming->view()});
    EXPECT_NEAR(opacity(*incoming), 0.4, 0.1);
    // Taking turns, the incoming screen's first hook waits until the outgoing screen has left,
    // whereas a plain crossfade calls it at the start.
    EXPECT_EQ(log.back(), "new willAdd");
    advance(0.31);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(TransitionAnimatorTest, ThePreferencesLetTheWindowTakeTheNewSizeBetweenTheFades) {
    // The window is 300 high, so this minimum of 400 forces it to grow during the swap.
    activate(incoming->view()->heightAnchor() >= 400);
    swap(outgoing, incoming, Transition::preferences());
    // The outgoing fade is over at 0.16. The incoming view is already in the container, where its
    // constraints can set the size, but stays hidden while the window changes.
    advance(0.16);
    EXPECT_EQ(container->subviews(), NSViews{incoming->view()});
    EXPECT_TRUE(incoming->view()->isHidden());
    // Window frames are measured from the bottom of the screen, so a growing window keeps its top
    // edge only if its origin moves down by as much. maxY() is that top edge.
    const CGFloat top = window().frame().maxY();
    // 0.28 in all, in the middle of the resize, so the height lies strictly between the old and
    // the new one.
    advance(0.12);
    EXPECT_GT(window().frame().height(), 300);
    EXPECT_LT(window().frame().height(), 400);

    // 0.41 in all: the size is reached and the incoming view is unhidden, but its fade is still
    // running, so "done" must not have been logged.
    advance(0.13);
    EXPECT_EQ(window().frame().height(), 400);
    EXPECT_EQ(window().frame().maxY(), top);
    EXPECT_FALSE(incoming->view()->isHidden());
    EXPECT_EQ(incoming->view()->frame(), container->bounds());
    EXPECT_NE(log.back(), "done");
    advance(0.15);
    EXPECT_EQ(log.back(), "done");

    // Where the size fits already the incoming view follows straight away.
    swap(incoming, outgoing, Transition::preferences());
    // This swap is over after 0.32 in all, where the one with a resize was still running at 0.41.
    // By 0.16 the incoming view is no longer hidden.
    advance(0.16);
    EXPECT_FALSE(outgoing->view()->isHidden());
    advance(0.16);
    EXPECT_EQ(log.back(), "done");
}

// The container here has no window whose size could change. The swap must still go through its
// remaining steps and call the completion.
TEST_F(TransitionAnimatorTest, WithoutAWindowTheResizeIsSkippedAndTheSwapFinishes) {
    const auto detached = views::make(400, 300);
    const auto other = make<NSViewController>();
    other->setView(detached);
    // The completion can be left out, so this first run logs no "done". The one checked below can
    // come only from the second run.
    TransitionAnimator::run(nullptr, outgoing, *detached, *other, Transition::noTransition());
    TransitionAnimator::run(outgoing, incoming, *detached, *other, Transition::preferences(),
                            [this] { log.emplace_back("done"); });
    advance(1);
    EXPECT_EQ(log.back(), "done");
    EXPECT_EQ(detached->subviews(), NSViews{incoming->view()});
}

// Nothing advances the clock here, so whatever is checked must have happened before run()
// returned. `plain` is no recording screen, which is why the log has no hooks for it.
TEST_F(TransitionAnimatorTest, WithoutAnimationsAllHappensInsideTheCall) {
    const auto plain = make<NSViewController>();
    swap(outgoing, plain, Transition::noTransition());
    EXPECT_THAT(log, ElementsAre("old willRemove", "old didRemove", "done"));
    EXPECT_EQ(container->subviews(), NSViews{plain->view()});
    EXPECT_TRUE(outgoing->view()->isHidden());

    // Shown again as a first screen, it is visible.
    log.clear();
    // The swap above left this view hidden. Adding a screen has to unhide it, on the path with a
    // null `from` too.
    swap(nullptr, outgoing, Transition::noTransition());
    EXPECT_FALSE(outgoing->view()->isHidden());
    EXPECT_EQ(shownAt(0.5), rgba(oldColor));
}

// A removal ends with the outgoing view hidden. Treated as an ordinary swap, this one could hide
// the very screen it should show, so no hook runs and just the completion is called, at once.
TEST_F(TransitionAnimatorTest, ASwapToTheSameScreenLeavesItShown) {
    swap(outgoing, outgoing, Transition::slideForward(1));
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_EQ(container->subviews(), NSViews{outgoing->view()});
    EXPECT_EQ(parent->children(), std::vector<Ref<NSViewController>>{outgoing});
    EXPECT_EQ(shownAt(0.5), rgba(oldColor));
}

TEST_F(TransitionAnimatorTest, EveryKindOfTransitionEndsWithTheIncomingScreenShown) {
    using enum CATransitionSubtype;
    // Each transition lasts 0.4 in all, also the last, whose two parts take turns within that
    // time. A step of 0.41 is past the end of each.
    for (const auto& transition :
         {Transition::moveInFrom(fromTop, 0.4, {}), Transition::revealFrom(fromBottom, 0.4, {}),
          Transition::slideFrom(fromLeft, 0.4, {}, Transition::Option::separateTransitions)}) {
        swap(outgoing, incoming, transition);
        advance(0.41);
        EXPECT_EQ(log.back(), "done");
        // The expected colour is read from the screen itself, since the two trade roles after each
        // pass.
        EXPECT_EQ(shownAt(0.5), rgba(incoming->view()->layer()->backgroundColor()));
        EXPECT_EQ(container->subviews(), NSViews{incoming->view()});
        // The screen now shown has to be the outgoing one of the next pass.
        std::swap(outgoing, incoming);
    }
}

/// A screen of a column of buttons, named after the screen.
class ButtonScreen final : public ViewControllerBase {
public:
    // The host's makeController() supplies the first three arguments, so tests pass just the name
    // and the count.
    ButtonScreen(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                 ViewControllerSetupContext context, std::string name, int count)
        : ViewControllerBase(std::move(sharedServices), std::move(localCache), std::move(context)),
          name_(std::move(name)), count_(count) {}

    // The buttons are made in loadView(), so the view must have been loaded first. Before that, or
    // for an index past the last button, at() throws.
    BRXTextButton& button(std::size_t index) { return *buttons_.at(index); }

protected:
    // Titles are the name and an index from 0, so "first" with three buttons gives first0, first1
    // and first2. With a count of 0 the heading alone remains, which makes a screen without
    // controls.
    void loadView() override {
        const auto heading = NSTextField::makeLabel(name_ + " heading");
        heading->setAccessibilityRole(NSAccessibilityRole::heading);
        NSViews views{heading};
        for (int index = 0; index < count_; ++index) {
            buttons_.push_back(make<BRXTextButton>(BRXTextButton::Settings{.title = name_ + std::to_string(index)}));
            views.emplace_back(buttons_.back());
        }
        setView(VStack({.spacing = 8, .views = views}));
    }

private:
    std::string name_;
    int count_;
    std::vector<Ref<BRXTextButton>> buttons_;
};

class ScreenFocusTest : public TransitionAnimatorTest {
protected:
    // The observer is added after the first swap has settled, so the focus changes of the set-up
    // are not recorded. The recorded object is the responder that took the focus, which tests
    // compare with the buttons.
    ScreenFocusTest() {
        swap(outgoing, first, Transition::noTransition());
        settle();
        changes = NSNotificationCenter::defaultCenter().addObserver(
            NSWindow::didChangeFirstResponderNotification, nullptr,
            [this](const NSNotification& notification) { focusChanges.push_back(notification.object); });
    }

    // Builds a new screen on each call, even for a name used before: the titles are then equal,
    // but the buttons are different objects.
    Ref<ButtonScreen> buttons(const std::string& name, int count = 3) {
        return host().makeController<ButtonScreen>(name, count);
    }

    NSResponder* focused() { return window().firstResponder(); }

    Ref<ButtonScreen> first = buttons("first");
    std::vector<const Object*> focusChanges;
    // Declared after `focusChanges`, and so destroyed before the list that its callback writes to.
    Subscription changes;
};

// The focus should move straight from a button of the old screen to one of the new. A stop at the
// window in between would show up as an extra entry in `focusChanges`.
TEST_F(ScreenFocusTest, TheFocusGoesToTheFirstControlOfTheIncomingScreenWithoutFallingToTheWindow) {
    using enum CATransitionSubtype;
    struct Case {
        std::string name;
        Transition transition;
        /// Taking turns, the outgoing screen is gone before the incoming one can take the focus.
        bool passesTheWindow = false;
    };
    for (const Case& swapped : {
             Case{"none", Transition::noTransition()},
             Case{"fade", Transition::defaultTransition()},
             Case{"slide", Transition::slideForward(0.4)},
             Case{"turns", Transition::slideFrom(fromLeft, 0.4, {}, Transition::Option::separateTransitions), true},
         }) {
        SCOPED_TRACE(swapped.name);
        // Starts from the second button, so that landing on the first one of the next screen can't
        // come from keeping the same position.
        window().makeFirstResponder(&first->button(1));
        // Giving the button the focus was itself recorded. Clearing leaves just what the swap
        // causes.
        focusChanges.clear();
        const auto next = buttons("next");
        swap(first, next, swapped.transition);
        // Long enough for the slowest case, the default fade of about 0.6.
        advance(0.61);
        EXPECT_EQ(focused(), &next->button(0));
        if (!swapped.passesTheWindow) {
            EXPECT_THAT(focusChanges, ElementsAre(&next->button(0)));
        }
        // The next pass swaps away from the screen that is now shown.
        first = next;
    }
}

TEST_F(ScreenFocusTest, AScreenComingBackGetsTheFocusWhereItWasAndAFocusElsewhereStays) {
    window().makeFirstResponder(&first->button(2));
    // Taken before the swap, while the focus is still in this screen. The place isn't tied to the
    // button object: below it finds the third button of a screen built anew.
    const auto left = TransitionAnimator::focusPlace(*first);
    ASSERT_TRUE(left);
    const auto next = buttons("next");
    swap(first, next, Transition::slideForward(0.4));
    advance(0.41);

    // Back, to the same screen built afresh, as a host may do.
    const auto again = buttons("first");
    TransitionAnimator::run(next, again, *container, *parent, Transition::slideBackward(0.4), nullptr, left);
    advance(0.41);
    EXPECT_EQ(focused(), &again->button(2));

    // A place that the screen no longer has leaves the focus to its first control.
    const auto shorter = buttons("shorter", 1);
    // The place names the third button and this screen has one, so the swap falls back to the
    // default choice.
    TransitionAnimator::run(again, shorter, *container, *parent, Transition::noTransition(), nullptr, left);
    EXPECT_EQ(focused(), &shorter->button(0));

    // A screen without controls has the focus itself, named by its heading.
    const auto bare = buttons("bare", 0);
    swap(shorter, bare, Transition::noTransition());
    EXPECT_EQ(focused(), bare->view().get());
    EXPECT_EQ(bare->view()->accessibilityName(), "bare heading");

    // The focus outside the screens, in the window's own chrome, is the person's choice, and stays.
    const auto chrome = make<BRXTextButton>(BRXTextButton::Settings{.title = "Chrome"});
    // The button becomes a sibling of the screens' views and lies inside none of them. The swap
    // below therefore finds the focus outside the outgoing screen and must leave it alone.
    parent->view()->addSubview(chrome);
    chrome->setFrame({{0, 0}, {80, 24}});
    window().makeFirstResponder(chrome.get());
    swap(bare, buttons("last"), Transition::noTransition());
    EXPECT_EQ(focused(), chrome.get());
}

TEST_F(ScreenFocusTest, TheFirstScreenTakesTheFocusFromTheWindowAndShowsItsRingToTheKeyboard) {
    const auto shown = buttons("shown");
    swap(nullptr, shown, Transition::noTransition());
    EXPECT_EQ(focused(), &shown->button(0));

    press(NSEvent::Key::tab); // The keyboard comes into use.
    const auto next = buttons("next");
    swap(shown, next, Transition::defaultTransition());
    advance(0.61);
    // The focus was moved by the swap and not by a key, yet the ring has to show because the
    // keyboard was used before it.
    EXPECT_TRUE(next->button(0).focus().isMarked());
}

} // namespace
} // namespace orvane
