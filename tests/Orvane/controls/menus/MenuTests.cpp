/*
 * Opens context menus and dropdown menus from buttons in a window of 800 by 600 and checks what
 * they offer, where they appear and what a choice sets off. The options come either from those
 * stored in the menu or from a source asked at opening, a delegate for one kind and a creator
 * function for the other. A choice is followed through the report line, the closing of the pop-up
 * and the action, whose order is read from the logs. Most tests find the open menu through popUp,
 * so a menu has to be closed before the next one is examined.
 */
#include "Orvane/controls/menus/ORVContextMenu.h"
#include "Orvane/controls/menus/RVODropdownActionMenu.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/BrenvaUIKit/popups/BRXTooltipView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;
using Positions = BRXTooltipView::ArrowRelativePositions;

// Each option gets the identifier name + ".option", which is what the report lines show: choosing
// "Delete" gives "select Delete.option". The value is 0 throughout, so options are told apart by
// name.
BRXMenuOptions named(const Names& names) {
    BRXMenuOptions options;
    for (const auto& name : names)
        options.emplace_back(make<BRXValueOption<int>>(0, name, name, name + ".option"));
    return options;
}

// Builds its options from offered at each request, so a test can change them between two openings.
// Menus get it as a weak reference, so the test has to keep it alive for as long as it should
// answer.
class Listener final : public Object, public ORVContextMenuDelegate {
public:
    BRXMenuOptions menuOptions(ORVContextMenu&) override { return named(offered); }
    void menuDidClose() override { heard.emplace_back("closed"); }

    Names offered;
    Names heard;
};

class Menus : public HostTest {
protected:
    NSWindow* popUp() { return window().attachedWindows().empty() ? nullptr : window().attachedWindows().back().get(); }
    // Needs an open pop-up, as popUp() is dereferenced without a check. The same holds for
    // shownNames and the two position helpers.
    Ref<NSView> inPopUp(std::string_view name) { return findNamed(popUp()->frameView(), name); }
    // Collects the names over all menus in the pop-up, in the order in which they are found.
    Names shownNames() {
        Names names;
        for (const auto& menu : findAll<BRXMenu>(popUp()->frameView())) {
            for (const auto& option : menu->options())
                names.push_back(option->name());
        }
        return names;
    }

    /// In a window of 800 by 600, centred on the point.
    template <class Button = BRXTextButton>
    Ref<Button> addButton(CGFloat x, CGFloat y,
                          Ref<Button> button = make<Button>(BRXTextButton::Settings{.title = "More"})) {
        // The first button creates the content view and shows it; later ones join it, so several
        // can stand in one window.
        if (!content)
            show(content = make<NSView>());
        addAutolayoutSubviews(*content, {button});
        NSLayoutConstraint::activate({button->centerXAnchor() == content->leadingAnchor() + x,
                                      button->centerYAnchor() == content->topAnchor() + y});
        // The layout has to be done before the caller opens a menu, because the position of the
        // pop-up is checked against the button's frame.
        settle();
        return button;
    }

    /// Whether the pop-up lies wholly under or over the view, in a window 600 high with y up.
    bool opensBelow(NSView& view) { return popUp()->frame().maxY() <= 600 - placeIn(view, *content).maxY(); }
    // Content coordinates run down and window coordinates up, so a view whose top is 280 points
    // down has it at 600 - 280 = 320. The pop-up must start there or higher.
    bool opensAbove(NSView& view) { return popUp()->frame().minY() >= 600 - placeIn(view, *content).minY(); }

    Ref<NSView> content;
    Names log;
};

TEST_F(Menus, AContextMenuReportsTheChoiceClosesAndThenActs) {
    const auto listener = make<Listener>();
    const auto menu = make<ORVContextMenu>(reporting(), 220, ORVContextMenu::HorizontalPosition::leading,
                                           ORVContextMenu::VerticalPosition::below);
    const auto sender = addButton(200, 100);
    // This action is replaced while the menu is open, so its "acted on" line must not turn up in
    // the log.
    menu->set(named({"Restore", "Delete"}), [&](const BRXMenuOption& option) {
        log.push_back("acted on " + option->name() + (popUp() ? " while open" : ""));
    });
    menu->setDelegate(Weak<ORVContextMenuDelegate>(listener));
    listener->offered = {"Restore", "Delete"};
    menu->openMenu(*sender);
    ASSERT_TRUE(popUp());
    EXPECT_GE(popUp()->frame().width(), 220);

    // The action itself looks at what has happened so far: the report must already be there and
    // the delegate must have heard the closing. Reading back() relies on that, as the list is
    // empty until the menu closes.
    menu->setAction([&](const BRXMenuOption& option) {
        const auto reports = takeReportLines();
        log.push_back((reports.empty() ? "unreported" : reports.front()) + ", " + listener->heard.back());
        log.push_back("new action on " + option->name());
    });
    click(*inPopUp("Delete"));
    EXPECT_FALSE(popUp());
    EXPECT_THAT(log, ElementsAre("select Delete.option, closed", "new action on Delete"));

    // Closing without a choice tells only the delegate.
    menu->openMenu(*sender);
    // Escape closes the menu without a choice: the delegate hears a second "closed", while nothing
    // is reported and the log keeps its two lines.
    press(NSEvent::Key::escape);
    EXPECT_FALSE(popUp());
    EXPECT_THAT(listener->heard, ElementsAre("closed", "closed"));
    EXPECT_TRUE(takeReportLines().empty());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Menus, TheDelegatesOptionsStandInForTheStoredOnesWhileItLives) {
    auto listener = make<Listener>();
    const auto menu = make<ORVContextMenu>(reporting(), 100, ORVContextMenu::HorizontalPosition::center,
                                           ORVContextMenu::VerticalPosition::below);
    const auto sender = addButton(400, 100);
    menu->set(named({"Stored"}), [](const BRXMenuOption&) {});
    menu->setDelegate(Weak<ORVContextMenuDelegate>(listener));
    listener->offered = {"Fresh", "Fresher"};
    menu->openMenu(*sender);
    EXPECT_THAT(shownNames(), ElementsAre("Fresh", "Fresher"));
    press(NSEvent::Key::escape);

    // An empty answer from a living delegate counts as an answer: nothing opens, rather than
    // "Stored" being shown.
    listener->offered = {};
    menu->openMenu(*sender);
    EXPECT_FALSE(popUp());

    // This was the last strong reference. With the delegate gone, the menu falls back to the
    // options given to set.
    listener = nullptr;
    menu->openMenu(*sender);
    ASSERT_TRUE(popUp());
    EXPECT_THAT(shownNames(), ElementsAre("Stored"));
}

TEST_F(Menus, NothingOpensWithoutOptionsOrAction) {
    const auto sender = addButton(400, 100);
    const auto menu = make<ORVContextMenu>(reporting(), 100, ORVContextMenu::HorizontalPosition::center,
                                           ORVContextMenu::VerticalPosition::below);
    // Options without an action don't open, and below, an action without options doesn't either.
    menu->setOptions(named({"Pause"}));
    menu->openMenu(*sender);
    EXPECT_FALSE(popUp());
    menu->set({}, [](const BRXMenuOption&) {});
    menu->openMenu(*sender);
    EXPECT_FALSE(popUp());
    EXPECT_TRUE(takeReportLines().empty());
}

TEST_F(Menus, TheBubblePointsAtItsSenderFromTheChosenSide) {
    using enum ORVContextMenu::HorizontalPosition;
    using enum ORVContextMenu::VerticalPosition;
    using Arrow = BRXTooltipView::ArrowOrientations;
    // The arrow is a fraction of the bubble's width, measured from its left edge.
    struct Case {
        ORVContextMenu::HorizontalPosition x;
        ORVContextMenu::VerticalPosition y;
        CGFloat arrow;
    };
    const auto sender = addButton(400, 300);
    for (const auto& [x, y, arrow] : {Case{leading, below, Positions::beginning.rawValue},
                                      {center, below, Positions::middle.rawValue},
                                      {trailing, above, Positions::end.rawValue}}) {
        const auto menu = make<ORVContextMenu>(reporting(), 200, x, y);
        menu->set(named({"Restore", "Delete"}), [](const BRXMenuOption&) {});
        menu->openMenu(*sender);
        settle();
        ASSERT_TRUE(popUp());
        const auto bubble = findAll<BRXTooltipView>(popUp()->frameView()).at(0);
        EXPECT_NEAR(bubble->arrowPosition().fraction, arrow, 1e-6);
        // The arrow sits on the edge that faces the sender: on top when the bubble hangs below it,
        // at the bottom when it stands above.
        EXPECT_EQ(bubble->arrowOrientation(), y == below ? Arrow::top : Arrow::bottom);
        const CGRect frame = popUp()->frame(), anchor = sender->frame();
        EXPECT_EQ(frame.width(), 200);
        // The tip of the arrow must meet the sender's middle at x 400. With a fraction of 0.5, a
        // bubble 200 wide would start at 300.
        EXPECT_NEAR(frame.minX() + arrow * frame.width(), anchor.midX(), 1);
        EXPECT_TRUE(y == below ? opensBelow(*sender) : opensAbove(*sender));
        // Closes this menu so that popUp() finds the next round's window and not this one.
        press(NSEvent::Key::escape);
    }
}

TEST_F(Menus, AContextMenuThatIsReleasedClosesAndDoesNothingMore) {
    auto menu = make<ORVContextMenu>(reporting(), 100, ORVContextMenu::HorizontalPosition::center,
                                     ORVContextMenu::VerticalPosition::below);
    const auto listener = make<Listener>();
    bool acted = false;
    menu->set(named({"Delete"}), [&](const BRXMenuOption&) { acted = true; });
    menu->setDelegate(Weak<ORVContextMenuDelegate>(listener));
    listener->offered = {"Delete"};
    menu->openMenu(*addButton(400, 100));
    ASSERT_TRUE(popUp());
    // Drops the test's reference while the menu is open. The pop-up must go with it, without
    // running the action or reporting a choice.
    menu = nullptr;
    settle();
    EXPECT_FALSE(popUp());
    EXPECT_FALSE(acted);
    EXPECT_TRUE(takeReportLines().empty());
}

class DropdownActionMenu : public Menus {
protected:
    // Fixes the width alone and leaves the height to the button. The title "Export" is also the
    // name under which the screen reader test looks it up.
    Ref<RVODropdownActionMenu> addMenu(CGFloat width) {
        const auto menu = make<RVODropdownActionMenu>();
        menu->setTitle("Export");
        addSizeConstraints(*menu, width, std::nullopt);
        return addButton<RVODropdownActionMenu>(400, 300, menu);
    }
};

TEST_F(DropdownActionMenu, OpensUnderTheButtonAtLeastAsWideAndCentred) {
    struct Case {
        CGFloat buttonWidth, minimalWidth;
        bool below;
    };
    for (const auto& [buttonWidth, minimalWidth, below] : {Case{120, 0, true}, {120, 200, true}, {160, 0, false}}) {
        const auto menu = addMenu(buttonWidth);
        menu->minimalMenuWidth = minimalWidth;
        menu->showMenuBelow = below;
        menu->setOptions(named({"As PDF", "As CSV"}));
        click(*menu);
        ASSERT_TRUE(popUp());
        const CGRect frame = popUp()->frame(), anchor = placeIn(*menu, *content);
        // The menu is as wide as the button or the minimum, whichever is more, and the excess is
        // shared by both sides. A button of 120 centred on 400 starts at 340; with a minimum of
        // 200 the menu starts 40 further left, at 300.
        const CGFloat width = std::max(buttonWidth, minimalWidth);
        EXPECT_GE(frame.width(), width);
        EXPECT_NEAR(frame.minX(), anchor.minX() - (width - buttonWidth) / 2, 1);
        EXPECT_TRUE(below ? opensBelow(*menu) : opensAbove(*menu));
        press(NSEvent::Key::escape);
        // Every round puts a new button in the same place, so the old one has to make way.
        menu->removeFromSuperview();
    }
}

TEST_F(DropdownActionMenu, AChoiceClosesTheMenuBeforeTheCallbackAndTurnsTheArrowBack) {
    const auto menu = addMenu(120);
    menu->setOptions(named({"As PDF", "As CSV"}));
    EXPECT_EQ(menu->arrowView()->rotation(), BRXRotation::down);
    click(*menu);
    EXPECT_EQ(menu->arrowView()->rotation(), BRXRotation::up);
    // No callback is set yet, and a choice must close the menu all the same.
    click(*inPopUp("As PDF"));
    EXPECT_FALSE(popUp());

    menu->setMenuItemWasSelectedCallback([&](const BRXMenuOption& option) {
        // Looking for the pop-up inside the callback shows whether the menu had closed by the time
        // it was called.
        log.push_back(option->name() + (popUp() ? " while open" : " after closing"));
    });
    click(*menu);
    click(*inPopUp("As CSV"));
    EXPECT_THAT(log, ElementsAre("As CSV after closing"));
    EXPECT_EQ(menu->arrowView()->rotation(), BRXRotation::down);

    // Null removes the callback: the menu still closes on a choice, but the log stays at one line.
    menu->setMenuItemWasSelectedCallback(nullptr);
    click(*menu);
    click(*inPopUp("As CSV"));
    EXPECT_FALSE(popUp());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DropdownActionMenu, TheCreatorsOptionsReplaceTheSetOnesAtEveryClick) {
    const auto menu = addMenu(120);
    // With neither options nor a creator, a click opens nothing.
    click(*menu);
    EXPECT_FALSE(popUp());
    menu->setOptions(named({"Old"}));
    int calls = 0;
    // The counter shows that the creator runs once for each click. A second call within the first
    // click would show "Fresh 2" too early.
    menu->menuItemsCreator = [&] { return named({"Fresh " + std::to_string(++calls)}); };
    for (const char* shown : {"Fresh 1", "Fresh 2"}) {
        click(*menu);
        ASSERT_TRUE(popUp());
        EXPECT_TRUE(inPopUp(shown));
        EXPECT_FALSE(inPopUp("Old"));
        press(NSEvent::Key::escape);
    }
    // An empty result isn't replaced by the stored "Old" option, and the arrow stays down because
    // nothing opened.
    menu->menuItemsCreator = [] { return BRXMenuOptions{}; };
    click(*menu);
    EXPECT_FALSE(popUp());
    EXPECT_EQ(menu->arrowView()->rotation(), BRXRotation::down);
}

TEST_F(DropdownActionMenu, TellsTheReaderThatItOpensAPopUpAsAPlainButtonDoesNot) {
    addMenu(120);
    addButton(200, 100);
    for (const auto& [name, hasPopUp] : {std::pair{"Export", true}, {"More", false}}) {
        // The element is looked up by the title that the reader would speak, and is asserted first
        // because it is dereferenced next.
        const auto heard = heardElement(name);
        ASSERT_TRUE(heard) << name;
        EXPECT_EQ(heard->hasPopUp, hasPopUp) << name;
    }
}

TEST_F(DropdownActionMenu, TheSpacingBeforeTheArrowIsTheStyles) {
    const auto menu = addMenu(160);
    EXPECT_EQ(menu->accessoryArrowSpacing(), 8);
    // The button's width is fixed at 160, so a shift of the arrow comes from the new spacing and
    // not from a wider button.
    const CGFloat before = menu->arrowView()->frame().minX();
    menu->setAccessoryArrowSpacing(20);
    settle();
    EXPECT_EQ(menu->accessoryArrowSpacing(), 20);
    EXPECT_EQ(menu->style().contentSpacing, 20);
    EXPECT_NE(menu->arrowView()->frame().minX(), before);

    const auto corner = menu->look().corner;
    // Applying the style without any values must keep the corner as it was and take the background
    // from the style's own colour settings.
    menu->style().apply(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(menu->look().corner, corner);
    EXPECT_EQ(menu->look().background, BRXStatefulSettings<BRXFill>(menu->style().colorSettings));
}

} // namespace
} // namespace orvane
