/*
 * Opens the kit's pop-ups, tooltips, dropdowns, menus and pickers in a test window and works them
 * by pointer, keyboard and typed text. Options are built from plain strings, whose first character
 * can make them headers or disabled, and the names that get chosen are collected in the fixture,
 * so a test can compare one list at its end. A pop-up is found as the last window attached to the
 * test window. The pickers are checked through the dates that they report, and the last test calls
 * the date arithmetic directly.
 */
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/menus/BRXMenuRow.h"
#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/BrenvaUIKit/pickers/BRXDatePickerTextField.h"
#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "host/BrenvaUIKit/pickers/BRXOptionSelectorWithStepper.h"
#include "host/BrenvaUIKit/pickers/BRXTimePickerTextField.h"
#include "host/BrenvaUIKit/pickers/DateOperations.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/popups/BRXTooltipView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using Key = NSEvent::Key;
using Names = std::vector<std::string>;

/// A name that starts with "#" is a header, and one that starts with "-" is disabled.
struct Named final : BRXValueOption<int>, BRXOptionSelectorWithStepperOptionProtocol {
    // The integer value is 0 for every option, so it can't tell two of them apart: a fresh option
    // matches one in a list through the strings passed here.
    explicit Named(const std::string& name) : BRXValueOption(0, name, name) {}
    std::string name() const override { return BRXValueOption::name(); }
    BRXAccessibilityIdentifier accessibilityId() const override { return {}; }
    bool enabled() const override { return !name().starts_with('-'); }
    BRXDropdownMenuOptionsTypes type() const override {
        return name().starts_with('#') ? BRXDropdownMenuOptionsTypes::header : BRXDropdownMenuOptionsTypes::item;
    }
};

BRXMenuOptions named(const Names& names) {
    BRXMenuOptions options;
    for (const auto& name : names)
        options.emplace_back(make<Named>(name));
    return options;
}

Date at(int month, int day, int hour, int minute) {
    // The year is fixed, so the weekdays and month lengths that the tests count on stay the same.
    return Calendar::current().date({2026, month, day, hour, minute});
}

class KitMenus : public UITest {
protected:
    // Gives null when nothing is attached. inPopUp() doesn't check for that, so it may be called
    // only while a pop-up is open.
    NSWindow* popUp() { return window().attachedWindows().empty() ? nullptr : window().attachedWindows().back().get(); }
    Ref<NSView> inPopUp(std::string_view name) { return findNamed(popUp()->frameView(), name); }

    void selectAllAndType(std::string_view text) {
        pressShortcut('a');
        type(text);
    }

    /// In a window of 800 by 600.
    Ref<BRXTextButton> addButton(CGFloat x, CGFloat y) {
        // The first call makes and shows the content view, and later calls in the same test add to
        // it, so that several buttons share one window. The coordinates are those of the button's
        // centre, measured from the content's leading and top edges.
        if (!content)
            show(content = make<NSView>());
        auto button = make<BRXTextButton>(BRXTextButton::Settings{.title = "Scan"});
        addAutolayoutSubviews(*content, {button});
        NSLayoutConstraint::activate({button->centerXAnchor() == content->leadingAnchor() + x,
                                      button->centerYAnchor() == content->topAnchor() + y});
        settle();
        return button;
    }

    Ref<BRXDropdownMenu> placeDropdown(const Names& names) {
        auto dropdown = make<BRXDropdownMenu>();
        dropdown->setOptions(named(names));
        // Only what the dropdown reports ends up in the list, so a selection made from code that
        // did report would show as an extra name.
        dropdown->selectedItemChangedCallback = [this](const BRXMenuOption& option) {
            chosen.push_back(option->name());
        };
        place(dropdown);
        return dropdown;
    }

    Ref<NSView> content;
    Names chosen;
};

TEST_F(KitMenus, TheDisplayerReportsEachWayOfClosingOnce) {
    const auto anchor = addButton(100, 100), other = addButton(600, 400);
    const auto displayer = make<BRXAttachedWindowDisplayer>();
    int closings = 0, byClick = 0, otherClicks = 0;
    // An event comes along only if a click closed the window, which is how the clicks are counted
    // apart from the other ways.
    displayer->windowDidCloseCallback = [&](const auto& event) { ++closings, byClick += event.has_value(); };
    other->actionBlock = [&](auto&) { ++otherClicks; };
    anchor->actionBlock = [&](BRXStatefulView& sender) {
        displayer->openInAttachedWindow(make<NSView>(CGRect{0, 0, 120, 80}), sender, {});
    };
    // The order matters. The flag set in the fourth way stays off for the rest, so the first click
    // on the other button is swallowed and the second gets through to it, which makes one action.
    // The last way removes the anchor, which each round needs for opening.
    const std::function<void()> ways[] = {
        [&] { displayer->closeAttachedWindow(); },
        [&] { press(Key::escape); },
        [&] { click(*other); },
        [&] { displayer->swallowClickEvent = false, click(*anchor); },
        [&] { click(*other); },
        [&] { anchor->removeFromSuperview(), settle(); },
    };
    for (const auto& close : ways) {
        click(*anchor);
        ASSERT_TRUE(popUp());
        close();
        EXPECT_FALSE(popUp());
        // Closing once more must not report again. The exchange then resets the count for the next
        // round, and the pointer difference names the way that failed.
        displayer->closeAttachedWindow();
        EXPECT_EQ(std::exchange(closings, 0), 1) << &close - ways;
    }
    // The clicks are the two on the other button and the one on the anchor.
    EXPECT_EQ(byClick, 3);
    EXPECT_EQ(otherClicks, 1);

    // Going with its displayer is one more way.
    auto going = make<BRXAttachedWindowDisplayer>();
    // The copied callback refers to the same counters, and the last round left the closings at 0,
    // so 1 is expected.
    going->windowDidCloseCallback = displayer->windowDidCloseCallback;
    going->openInAttachedWindow(make<NSView>(CGRect{0, 0, 120, 80}), *other, {});
    ASSERT_TRUE(popUp());
    going = nullptr;
    EXPECT_FALSE(popUp());
    EXPECT_EQ(closings, 1);
}

TEST_F(KitMenus, ABubbleKeepsItsArrowOnTheAnchorWhenTheWindowPushesItAside) {
    using enum BRXTooltipView::ArrowOrientations;
    const auto displayer = make<BRXAttachedWindowDisplayer>();
    // The bubble is 200 wide and starts 0.15 of that before the anchor's centre: 400 - 30 = 370.
    // For the second anchor that would be 710, and the bubble would end at 910 in a window 800
    // wide, so it is moved to 592 and ends at 792. That anchor is also near the lower edge, so the
    // bubble goes above it and its arrow to the bottom.
    for (const auto& [x, y, left, side] : {std::tuple(400, 100, 370, top), {740, 570, 592, bottom}}) {
        const auto bubble = make<BRXTooltipView>();
        bubble->setNestedView(make<NSView>());
        addExactConstraints(*bubble->nestedView(), 200, 100);
        displayer->openInAttachedWindow(
            bubble, *addButton(x, y),
            {.horizontalAlignment = BRXAttachedWindowDisplayer::HorizontalAlignment::leadingToCenter(-0.15, 0)});
        settle();
        EXPECT_EQ(popUp()->frame().minX(), left);
        // The arrow's place is a fraction of the width and makes up for the shift: 0.15 for the
        // first bubble, (740 - 592) / 200 = 0.74 for the second.
        EXPECT_NEAR(left + 200 * bubble->arrowPosition().fraction, x, 1);
        EXPECT_EQ(bubble->arrowOrientation(), side);
    }
}

TEST_F(KitMenus, ATooltipFollowsThePointerAndTheKeyboard) {
    const auto button = addButton(400, 100);
    const std::string text = "A deep scan looks inside archives and checks every drive, so it takes a while.";
    button->setToolTipCreationContext(
        make<BRXTextTooltipCreator>(text, BRXTextTooltipCreator::TooltipWidth::limit(100, 200)));
    EXPECT_EQ(button->accessibilityHelp(), text);

    hover(*button);
    // Leaving after 0.3 seconds has to cancel the wait, not just delay it: nothing shows even a
    // second later.
    advance(0.3);
    movePointerAway();
    advance(1);
    EXPECT_FALSE(popUp());
    hover(*button);
    advance(1);
    ASSERT_TRUE(popUp());
    // The text is too long for one line, so the width reaches its upper limit of 200 and the text
    // wraps, which the height confirms.
    EXPECT_EQ(popUp()->frame().width(), 200);
    EXPECT_GT(popUp()->frame().height(), 50);
    movePointerAway();
    EXPECT_FALSE(popUp());

    press(Key::tab);
    advance(1);
    EXPECT_TRUE(popUp());
    button->setEnabled(false);
    for (const bool shows : {false, true}) {
        button->toolTipDisplayContext().showOnDisabledView = shows;
        // Moving away first makes the next hover a new entry, which starts the wait again with the
        // changed setting.
        movePointerAway();
        hover(*button);
        advance(1);
        EXPECT_EQ(popUp() != nullptr, shows);
    }
}

TEST_F(KitMenus, ADropdownMatchesByValueAndReportsOnlyWhatThePersonChooses) {
    const auto dropdown = placeDropdown({"#Often", "Daily", "-Weekly", "Monthly"});
    // With nothing selected yet, the choice falls on the first option that can be chosen, which
    // passes over the header.
    EXPECT_EQ(dropdown->selectedOption()->name(), "Daily");
    dropdown->setSelectedOption(make<Named>("Monthly"));
    dropdown->setSelectedOption(make<Named>("Yearly"));
    // The dropdown holds its own object from the list, not the equal one passed in. The unknown
    // name after it leaves the selection alone.
    EXPECT_EQ(dropdown->selectedOption(), dropdown->options()[3]);

    click(*dropdown);
    EXPECT_TRUE(inPopUp("Monthly")->isAccessibilitySelected());
    // Clicks on the header and on the disabled row choose nothing and leave the menu open, or the
    // third click would find no row.
    click(*inPopUp("#Often"));
    click(*inPopUp("-Weekly"));
    click(*inPopUp("Daily"));
    EXPECT_FALSE(popUp());
    EXPECT_EQ(dropdown->accessibilityValue(), NSAccessibilityValue("Daily"));

    // The keys go from Daily to Monthly and pass over the disabled row between them.
    press(Key::downArrow);
    press(Key::downArrow);
    press(Key::return_);
    EXPECT_EQ(chosen, (Names{"Daily", "Monthly"}));
    EXPECT_TRUE(dropdown->isFirstResponder());
}

TEST_F(KitMenus, AMenuOpenedByThePointerShowsItsFocusOnceTheKeyboardIsUsed) {
    const auto dropdown = placeDropdown({"Daily", "Weekly", "Monthly"});
    click(*dropdown);
    const auto row = inPopUp("Daily").as<BRXMenuRow>();
    EXPECT_TRUE(row->isFirstResponder());
    EXPECT_FALSE(row->focus().isMarked());
    // Tab neither leaves the menu nor moves to the next row. It only makes the focus visible, as
    // the keyboard is now in use.
    press(Key::tab);
    EXPECT_TRUE(row->isFirstResponder()) << "the focus stays in the menu";
    EXPECT_TRUE(row->focus().isMarked());
    EXPECT_FALSE(dropdown->focus().isMarked()) << "only the menu marks its focus";
}

TEST_F(KitMenus, ALongListOpensAtItsSelectionAndIsSearchedByTyping) {
    Names names{"Åland Islands", "United Kingdom", "United States"};
    for (int number = 0; number < 250; ++number)
        names.push_back("Country " + std::to_string(number));
    const auto dropdown = placeDropdown(names);
    dropdown->setSelectedOption(make<Named>("Country 200"));
    click(*dropdown);
    // All 253 rows can't fit into 320 points, so the list has to scroll for the selected row to be
    // visible.
    EXPECT_LE(popUp()->frame().height(), 320);
    EXPECT_FALSE(inPopUp("Country 200")->visibleRect().isEmpty());
    // The letter after the space is what tells the two names apart, so the space has to count as
    // part of the search and not as a press on the focused row.
    type("united s");
    EXPECT_FALSE(inPopUp("United States")->visibleRect().isEmpty());
    press(Key::return_);
    // This starts a new search instead of adding to the last one, and it finds its match
    // regardless of case and of the ring on the letter.
    type("al");
    press(Key::return_);
    EXPECT_EQ(chosen, (Names{"United States", "Åland Islands"}));
}

TEST_F(KitMenus, AMenuSurvivesACallbackThatReplacesItsRows) {
    const auto menu = make<BRXMenu>();
    menu->setOptions(named({"Pause", "Stop"}));
    menu->selectedItemChangedCallback = [&](const BRXMenuOption& option) {
        // The rows are replaced while the chosen one is still reporting, and the option is read
        // only after that, so it must outlive its row.
        menu->setOptions(named({"Resume"}));
        chosen.push_back(option->name());
    };
    place(menu);
    click(*findNamed(*menu, "Stop"));
    // The new row must be reachable by keyboard: Tab goes to it and space chooses it.
    press(Key::tab);
    press(Key::space);
    EXPECT_EQ(chosen, (Names{"Stop", "Resume"}));
}

TEST_F(KitMenus, AStepperGoesRoundAndTakesTypedNames) {
    const auto stepper = make<BRXOptionSelectorWithStepper>();
    stepper->setOptions({make<Named>("1"), make<Named>("2"), make<Named>("21"), make<Named>("31")});
    stepper->selectedOptionChangedCallback = [&](const auto& option) { chosen.push_back(option->name()); };
    stepper->setSelectedOption(make<Named>("31"));
    place(stepper);
    // The stepper's buttons are named after the option they lead to. From the last option the next
    // is the first, and the down key then goes back round to the last.
    click(*findNamed<BRXImageButton>(*stepper, "1"));
    press(Key::downArrow);
    // Each character selects as it comes: "2" matches the second option, and "21" then matches the
    // third, so both are reported.
    type("21");
    stepper->setEnabled(false);
    press(Key::upArrow);
    click(*findNamed<BRXImageButton>(*stepper, "31"));
    EXPECT_EQ(chosen, (Names{"1", "31", "2", "21"}));
}

TEST_F(KitMenus, TheTimePickerReadsWhatIsTypedAndKeepsItsDay) {
    const auto picker = make<BRXTimePickerTextField>();
    std::vector<Date> reported;
    picker->selectedTimeChangedCallback = [&](Date time) { reported.push_back(time); };
    picker->setValue(at(5, 4, 9, 7));
    place(picker);
    press(Key::tab);
    // From 9:07 the key goes to 9:00, not back by a fixed distance.
    press(Key::downArrow);
    // The second and third texts aren't times, so they report nothing and leave the value for the
    // next entry.
    for (const auto text : {"6:05 pm", "25:00", "soon", "23:50"}) {
        selectAllAndType(text);
        press(Key::return_);
    }
    // Going up from 23:50 comes to 0:00 of the same day, 4 May, and not of the day after.
    press(Key::upArrow);
    selectAllAndType("7");
    // Giving up the focus commits the text just as Return does, and a bare hour means the full
    // hour.
    window().makeFirstResponder(nullptr);
    EXPECT_EQ(reported,
              (std::vector{at(5, 4, 9, 0), at(5, 4, 18, 5), at(5, 4, 23, 50), at(5, 4, 0, 0), at(5, 4, 7, 0)}));
}

TEST_F(KitMenus, TheDatePickerTakesDaysFromItsTextAndItsCalendar) {
    const auto picker = make<BRXDatePickerTextField>();
    std::vector<Date> reported;
    picker->selectedDateChangedCallback = [&](Date date) { reported.push_back(date); };
    place(picker);
    picker->setValue(at(3, 16, 9, 30));
    press(Key::tab);
    // 30 February doesn't exist and is dropped without a report. The second text changes the day
    // and keeps the 9:30 set before.
    for (const auto text : {"2/30/2026", "1/31/2026"}) {
        selectAllAndType(text);
        press(Key::return_);
    }
    press(Key::tab);
    press(Key::space);
    // From 31 January, a page down comes to 28 February, the last day of the shorter month. A week
    // down is 7 March, a day to the left is the 6th, and Return reports that.
    for (const auto key : {Key::pageDown, Key::downArrow, Key::leftArrow, Key::return_})
        press(key);
    picker->openCalendar();
    settle();
    click(*inPopUp("April 2026"));
    // This day belongs to the month before but can be chosen after the move to April: 1 April 2026
    // is a Wednesday, so a week that begins on Sunday takes in 29 March.
    click(*inPopUp("Sunday, March 29, 2026"));
    EXPECT_FALSE(popUp());
    EXPECT_EQ(reported, (std::vector{at(1, 31, 9, 30), at(3, 6, 9, 30), at(3, 29, 9, 30)}));
}

TEST_F(KitMenus, DatesMoveForwardsCountingTheirOwnDay) {
    const Date monday = at(3, 16, 21, 45);
    // The day itself counts as a match, so a Monday stays where it is, while Sunday is six days
    // on. The time of day is kept throughout.
    EXPECT_EQ(moveToWeekday(monday, BRXWeekdays::monday), monday);
    EXPECT_EQ(moveToWeekday(monday, BRXWeekdays::sunday), at(3, 22, 21, 45));
    EXPECT_EQ(moveToDay(monday, 16), monday);
    // The 2nd has passed by 16 March, so the next one is in April. In the line after, April has no
    // 31st and is skipped in favour of May.
    EXPECT_EQ(moveToDay(monday, 2), at(4, 2, 21, 45));
    EXPECT_EQ(moveToDay(at(4, 2, 8, 0), 31), at(5, 31, 8, 0));
    // No month has a day 32, so the date comes back unchanged.
    EXPECT_EQ(moveToDay(monday, 32), monday);
}

} // namespace
} // namespace orvane
