/*
 * Checks how a window deals with its views: painting, hooks on entering and leaving, hovering,
 * clicks, the focus, and the sheets, menus and tips attached to it. Witness views append a line to
 * a shared log for what happens to them, and most tests compare that log as a whole, so order and
 * absence count as much as presence. addWitness() and taken() empty the log, so an expectation
 * after them covers only what came later.
 */
#include "platform/views/NSApplication.h"
#include "platform/views/NSImageView.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using Key = NSEvent::Key;
using Log = std::vector<std::string>;
using testing::ElementsAre;

/// Takes every click, and writes down all that happens to it.
class Witness final : public NSView {
public:
    Witness(Log& log, std::string name, const CGRect& frame) : NSView(frame), log_(log), name_(std::move(name)) {
        addTrackingArea({});
    }

    bool acceptsFirstResponder() const override { return takesFocus; }
    // This and the next hook must run while the view is the first responder: after it gets the
    // focus and before it loses it. A call at another moment leaves a different line and fails the
    // test.
    bool becomeFirstResponder() override { return note(isFirstResponder() ? "focused" : "focused too early"); }
    bool resignFirstResponder() override { return note(isFirstResponder() ? "resigned" : "resigned too late"); }
    void focusMarkingDidChange() override { note(window()->isNavigatingByKeyboard() ? "marked" : "unmarked"); }
    bool mouseDown(const NSEvent& event) override { return note("down " + std::to_string(event.clickCount)); }
    void mouseUp(const NSEvent&) override { note("up"); }
    void mouseEntered(const NSEvent&) override { note("entered"); }
    void mouseExited(const NSEvent&) override { note("exited"); }
    // A key that isn't the view's name gives false without a note, and the event goes on to the
    // next responder.
    bool keyDown(const NSEvent& event) override { return event.characters == name_ && note("key"); }
    bool accessibilityPerformPress() override { return note("pressed"); }
    void viewDidMoveToWindow() override { note(window() ? "in" : "out"); }
    void viewDidHide() override { note("hid"); }
    void viewDidUnhide() override { note("unhid"); }
    void updateLayer() override { ++layerUpdates; }

    bool takesFocus = false;
    int layerUpdates = 0;

private:
    // Returns true, so that a hook can note and accept in one expression.
    bool note(const std::string& what) {
        log_.push_back(name_ + ' ' + what);
        return true;
    }

    Log& log_;
    std::string name_;
};

class WitnessController final : public NSViewController {
public:
    explicit WitnessController(Log& log) : log_(log) {}

    void viewDidLoad() override { log_.emplace_back("loaded"); }
    void viewWillAppear() override { log_.emplace_back("will appear"); }
    void viewDidAppear() override { log_.emplace_back("did appear"); }
    void viewWillDisappear() override { log_.emplace_back("will disappear"); }
    void viewDidDisappear() override { log_.emplace_back("did disappear"); }

private:
    Log& log_;
};

class Window : public UITest {
protected:
    Window() { show(content, {400, 300}); }
    // Closed here, while the log and the content still exist: views that leave the window write to
    // the log, which is gone by the time the base class is destroyed.
    ~Window() override { closeWindow(); }

    Ref<Witness> addWitness(NSView& parent, std::string name, const CGRect& frame) {
        auto witness = make<Witness>(log, std::move(name), frame);
        parent.addSubview(witness);
        // Settled before clearing, so that no late line from the view's arrival ends up in the
        // test's log.
        settle();
        log.clear();
        return witness;
    }

    /// A window that is only as large as its content asks.
    static Ref<NSWindow> panel(CGSize size) {
        auto made = make<NSWindow>();
        NSLayoutConstraint::activate(
            {made->contentView()->widthAnchor() == size.width, made->contentView()->heightAnchor() == size.height});
        return made;
    }

    Log taken() { return std::exchange(log, {}); }

    Log log;
    Ref<NSView> content = make<NSView>();
};

TEST_F(Window, AShownWindowPaintsWhenItChangesAndOtherwiseNothing) {
    int paints = 0;
    const auto subscription = window().observePaints([&] { ++paints; });
    const auto waitForEvents = [] {
        for (int turn = 0; turn < 20; ++turn)
            NSApplication::shared().processEvents();
    };
    window().makeKeyAndOrderFront();
    waitForEvents();
    EXPECT_GE(paints, 1);

    paints = 0;
    advance(5);
    waitForEvents();
    EXPECT_EQ(paints, 0);

    content->layer()->setBackgroundColor(NSColor::red());
    settle();
    waitForEvents();
    // Counted exactly: one change makes one paint, however many turns follow.
    EXPECT_EQ(paints, 1);
}

TEST_F(Window, HooksReachAllDescendantsBothWays) {
    const auto branch = make<NSView>();
    const auto leaf = addWitness(*branch, "a", {0, 0, 9, 9});
    // b is hidden by itself, so hiding and showing the branch changes nothing for it, and only a
    // is told.
    addWitness(*branch, "b", {})->setHidden(true);
    log.clear();

    content->addSubview(branch);
    settle();
    branch->setHidden(true);
    branch->setHidden(false);
    branch->removeFromSuperview();
    EXPECT_THAT(log, ElementsAre("a in", "b in", "a hid", "a unhid", "a out", "b out"));
    EXPECT_EQ(leaf->layerUpdates, 1);

    // The leaf is out of the window here; its second update comes when it is back. The explicit
    // request makes the third, and the change to light the fourth.
    NSApplication::shared().setAppearance(NSAppearance::dark);
    content->addSubview(branch);
    settle();
    EXPECT_EQ(leaf->layerUpdates, 2) << "the appearance changed while it was away";
    leaf->setNeedsDisplay();
    settle();
    NSApplication::shared().setAppearance(NSAppearance::light);
    settle();
    EXPECT_EQ(leaf->layerUpdates, 4);
}

TEST_F(Window, AControllerLoadsLazilyAndAppearsWithItsView) {
    const auto parent = make<NSViewController>();
    const auto child = make<WitnessController>(log);
    show(parent);
    // The child comes in only after the parent is on screen. Adding the controller loads nothing;
    // the first call of view() does.
    parent->addChild(child);
    EXPECT_TRUE(log.empty());

    parent->view()->addSubview(child->view());
    EXPECT_THAT(taken(), ElementsAre("loaded", "will appear", "did appear"));
    closeWindow();
    EXPECT_THAT(taken(), ElementsAre("will disappear", "did disappear"));
}

TEST_F(Window, AClickPassesThroughWhatDoesNotWantItAndItsReleaseFollows) {
    const auto button = addWitness(*content, "a", {0, 0, 100, 100});
    const auto cover = make<NSView>(CGRect{0, 0, 400, 300});
    // Label and image view lie right over the button, inside a plain view over everything; none of
    // the three wants the click.
    for (const auto& inert : NSViews{NSTextField::makeLabel("Label"), make<NSImageView>()}) {
        inert->setTranslatesAutoresizingMaskIntoConstraints(true);
        inert->setFrame({0, 0, 100, 100});
        cover->addSubview(inert);
    }
    content->addSubview(cover);

    doubleClick(*button);
    EXPECT_THAT(taken(), ElementsAre("a entered", "a down 1", "a up", "a down 2", "a up"));
    // The release belongs to the view that took the press, even though the pointer has left it.
    mouseDown(*button);
    hover(*content, CGPoint{300, 200});
    mouseUp();
    EXPECT_THAT(taken(), ElementsAre("a down 1", "a exited", "a up"));
}

TEST_F(Window, AParentStaysHoveredOverItsChildButNotUnderACover) {
    const auto parent = addWitness(*content, "a", {0, 0, 200, 200});
    const auto child = addWitness(*parent, "b", {10, 10, 20, 20});
    hover(*parent);
    hover(*child);
    EXPECT_THAT(taken(), ElementsAre("a entered", "b entered"));

    // The pointer doesn't move; settling alone must find that another view is now beneath it. The
    // innermost view is left first.
    content->addSubview(make<Witness>(log, "c", CGRect{0, 0, 400, 300}));
    settle();
    EXPECT_THAT(taken(), ElementsAre("c in", "b exited", "a exited", "c entered"));
}

TEST_F(Window, TabGoesInReadingOrderAndKeysGoUpTheChain) {
    const auto group = addWitness(*content, "g", {0, 0, 400, 300});
    // Added in the opposite order. b is 2 points higher than a, yet both count as one line, so a
    // comes first from the left, then b, and c at the bottom.
    const std::vector stops{addWitness(*group, "c", {0, 0, 50, 20}), addWitness(*group, "b", {100, 202, 50, 20}),
                            addWitness(*group, "a", {0, 200, 50, 20})};
    for (const auto& stop : stops)
        stop->takesFocus = true;

    press(Key::tab);
    press(Key::tab);
    // With the focus on b, the letter a is nobody's key, b takes its own, and g gets the one that
    // b passed up.
    type("abg");
    EXPECT_THAT(taken(), ElementsAre("a focused", "a marked", "a resigned", "b focused", "b key", "g key"));

    stops[1]->setHidden(true);
    EXPECT_EQ(window().firstResponder(), &window());
    // With the focus back at the window itself, going backwards starts from the last stop, c.
    press(Key::tab, NSEvent::Modifier::shift);
    EXPECT_TRUE(stops[0]->isFirstResponder());
}

TEST_F(Window, AFieldIsEditedByTheKeyboardAndTellsOnlyOfThat) {
    const auto field = make<NSTextField>();
    field->setFrame({10, 10, 200, 20});
    field->onChange = [&] { log.push_back(field->stringValue()); };
    field->onCommit = [&] { log.emplace_back("commit"); };
    field->onEndEditing = [&] { log.emplace_back("end"); };
    content->addSubview(field);
    // Set by code, so onChange stays silent and the log lacks this text. Tab then selects all of
    // it, and the first letter typed replaces it.
    field->setStringValue("old");

    press(Key::tab);
    type("né");
    // Removes é as one character, though it takes more than one byte in UTF-8.
    press(Key::backspace);
    press(Key::return_);
    field->removeFromSuperview();
    EXPECT_THAT(log, ElementsAre("n", "né", "n", "commit", "end"));
    field->onChange = nullptr;
}

TEST_F(Window, SheetsAreModalCentredNestAndEachEndsOnce) {
    const auto behind = addWitness(*content, "a", {0, 0, 400, 300});
    const auto sheet = panel({200, 100}), inner = panel({500, 50});
    std::vector<ModalResponse> codes;
    const auto record = [&](ModalResponse code) { codes.push_back(code); };
    window().beginSheet(sheet, record);
    const auto button = addWitness(*sheet->contentView(), "b", {0, 0, 20, 20});
    // Centred in the window of 400 by 300: (400 - 200) / 2 = 100 across and (300 - 100) / 2 = 100
    // up.
    EXPECT_EQ(sheet->frame(), (CGRect{100, 100, 200, 100}));

    click(*behind, CGPoint{5, 5});
    click(*button);
    EXPECT_THAT(taken(), ElementsAre("b entered", "b down 1", "b up"));

    sheet->beginSheet(inner, record);
    settle();
    EXPECT_TRUE(inner->isKeyWindow());
    EXPECT_GT(window().frame().width(), 500) << "the window makes room";

    // The inner sheet ends first, with abort, and then the outer one with 7. The second call finds
    // nothing to end, so 8 is never recorded.
    window().endSheet(*sheet, 7);
    window().endSheet(*sheet, 8);
    EXPECT_THAT(codes, ElementsAre(NSModalResponse::abort, 7));
    EXPECT_TRUE(window().isKeyWindow());
}

TEST_F(Window, ASheetOrMenuKeepsTheFocusInsideAndGivesItBack) {
    const auto anchor = addWitness(*content, "a", {0, 0, 50, 20});
    anchor->takesFocus = true;
    press(Key::tab);
    const struct {
        std::function<void(Ref<NSWindow>)> open;
        std::function<void(NSWindow&)> close;
        /// To the second control. A menu starts on its first, a sheet on none.
        int tabs;
    } ways[] = {
        {[&](Ref<NSWindow> sheet) { window().beginSheet(sheet); }, [&](NSWindow& sheet) { window().endSheet(sheet); },
         3},
        {[&](Ref<NSWindow> menu) { window().showPopUp(menu, *anchor, {.behavior = PopUpOptions::Behavior::menu}); },
         [&](NSWindow&) { press(Key::escape); }, 2},
    };
    for (const auto& [open, close, tabs] : ways) {
        const auto attached = panel({200, 100});
        const auto first = addWitness(*attached->contentView(), "b", {0, 50, 50, 20});
        const auto second = addWitness(*attached->contentView(), "c", {0, 0, 50, 20});
        first->takesFocus = second->takesFocus = true;
        taken();
        open(attached);
        settle();
        EXPECT_FALSE(window().isNavigatingByKeyboard()) << "behind, the focus is not marked";
        // Focus goes round inside: from none, three Tabs give b, c, b; from b, two give c, b.
        // Shift-Tab then leads back to c in both cases, so one expected log serves both.
        for (int stop = 0; stop < tabs; ++stop)
            press(Key::tab);
        press(Key::tab, NSEvent::Modifier::shift);
        // c ignores this key, and the anchor, whose name it is, must not get it from behind; after
        // closing, the same key reaches it.
        type("a");
        close(*attached);
        settle();
        EXPECT_TRUE(anchor->isFirstResponder());
        type("a");
        EXPECT_THAT(taken(),
                    ElementsAre("a unmarked", "b focused", "b resigned", "c focused", "c resigned", "b focused",
                                "b resigned", "c focused", "c resigned", "a marked", "b out", "c out", "a key"));
    }
}

TEST_F(Window, ReturnInAMenuPressesWhatIsSeenToHaveTheFocusAndATipGoesAsTheFocusMoves) {
    const auto anchor = addWitness(*content, "a", {0, 0, 50, 20});
    const auto next = addWitness(*content, "z", {100, 0, 50, 20});
    anchor->takesFocus = next->takesFocus = true;
    press(Key::tab);
    for (const bool byPointer : {false, true}) {
        const auto menu = panel({100, 40});
        const auto item = addWitness(*menu->contentView(), "b", {0, 0, 100, 20});
        item->takesFocus = true;
        window().showPopUp(menu, *anchor, {});
        // A press of the pointer takes the mark off the focus, so Return has nothing visible to
        // press.
        if (byPointer)
            mouseDown(*item);
        press(Key::return_);
        EXPECT_EQ(std::ranges::count(taken(), "b pressed"), byPointer ? 0 : 1);
        press(Key::escape);
    }

    int closings = 0;
    window().showPopUp(panel({80, 20}), *anchor, {.behavior = PopUpOptions::Behavior::toolTip}, [&] { ++closings; });
    taken();
    type("a");
    EXPECT_THAT(taken(), ElementsAre("a key")) << "the tip takes the keys";
    EXPECT_EQ(closings, 0);
    // Typing left the tip open; only the move of the focus away from the anchor closes it.
    press(Key::tab);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(next->isFirstResponder());
}

TEST_F(Window, TheWindowAtTheTopTellsOfEachWindowThatComesOrGoes) {
    const auto anchor = addWitness(*content, "a", {0, 0, 50, 20});
    const auto elsewhere = make<NSWindow>(CGSize{100, 100});
    std::vector<std::size_t> told;
    const auto heard = NSNotificationCenter::defaultCenter().addObserver(
        NSWindow::didChangeAttachedWindowsNotification, &window(), [&](const NSNotification& notification) {
            told.push_back(dynamic_cast<NSWindow&>(*notification.object).attachedWindows().size());
        });
    const auto notHeard = NSNotificationCenter::defaultCenter().addObserver(
        NSWindow::didChangeAttachedWindowsNotification, elsewhere.get(), [](const NSNotification&) { FAIL(); });

    const auto popUp = panel({50, 50}), sheet = panel({100, 100}), inner = panel({50, 50});
    window().showPopUp(popUp, *anchor, {});
    sheet->beginSheet(inner);   // It comes along with the sheet that it is attached to.
    window().beginSheet(sheet); // It closes the pop-up first.
    // 1 with the pop-up, 0 when the sheet closes it, then 2 at once, since the sheet brings the
    // inner one along.
    EXPECT_THAT(told, ElementsAre(1, 0, 2));
    window().endSheet(*sheet);
    EXPECT_THAT(told, ElementsAre(1, 0, 2, 1, 0)) << "the inner sheet ends first";
}

TEST_F(Window, APopUpStaysInsideTheWindowAndClosesOnceByAnyWay) {
    const auto anchor = addWitness(*content, "a", {370, 20, 30, 20});
    // Hiding the anchor has to come last, as nothing shows it again for another round.
    const std::function<void()> waysOfClosing[] = {
        [&] { press(Key::escape); },
        [&] { mouseDown(*anchor); },
        [&] { anchor->setHidden(true); },
    };
    for (const auto& close : waysOfClosing) {
        int closings = 0;
        const auto popUp = panel({120, 80});
        window().showPopUp(popUp, *anchor, {}, [&] { ++closings; });
        settle();
        // The right edge is at 272 + 120 = 392, 8 short of the window's 400, as the anchor at 370
        // leaves too little room. The bottom is 4 above the anchor's top at 20 + 20 = 40.
        EXPECT_EQ(popUp->frame(), (CGRect{272, 44, 120, 80}));
        close();
        settle();
        // Already closed by now, so this must not call the closing handler again.
        popUp->close();
        EXPECT_EQ(closings, 1);
    }
    // The press that closes the pop-up is used up by that and doesn't reach the anchor under it.
    EXPECT_THAT(log, testing::Not(testing::Contains("a down 1")));
}

} // namespace
} // namespace orvane
