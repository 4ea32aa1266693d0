/*
 * Shows one month as a grid of days and lets the person walk through it by key or button. Two
 * dates drive it: `selected_` is the one marked as chosen, and `cursor_` is the one the keys move,
 * which also decides the month on show. Every move goes through `move`, which refills the same 42
 * buttons with new dates. As the buttons stay in place while their dates change, the keyboard path
 * then calls `takeFocus` to bring the focus to the cursor's new button. A choice is reported
 * through `onChoose`.
 */
#include "host/BrenvaUIKit/pickers/BRXCalendarView.h"

#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/BrenvaUIKit/pickers/BRXStepperArrows.h"
#include "host/BrenvaUIKit/theme/BRXBrandColor.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/dates/NSDateFormatter.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

using Unit = Calendar::Component;

// Five weeks aren't enough: a month of 31 days that starts in the last column needs 6 + 31 = 37
// cells.
constexpr int daysInWeek = 7, weeksShown = 6;
constexpr CGFloat margin = 12, cell = 34, daySide = 30, headerHeight = 28, weekdaysHeight = 28;
constexpr auto base = BRXThemeColorBase::surface;

// 1 when later days lie to the right, and -1 when they lie to the left.
int readingDirection(const NSView& view) {
    return view.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft ? -1 : 1;
}

// A template and not a fixed format, so the locale decides the order of month and year.
std::string monthName(Date date) {
    return NSDateFormatter{.dateFormatTemplate = "yMMMM"}.string(date);
}

} // namespace

// One cell of the grid, reused for a different date whenever the calendar moves. It holds no state
// but the `Day` it was last shown, from which its look, its place in the Tab order and its spoken
// title follow.
class BRXCalendarView::DayButton final : public BRXSimpleButton {
public:
    struct Day {
        Date date;
        int number{};
        bool isInMonth{}, isToday{}, isSelected{}, isCursor{};
    };

    DayButton() {
        addExactConstraints(*this, daySide, daySide);
        // The button speaks the full date, so the bare number would be a repetition.
        label_->setAccessibilityElement(false);
        emplaceContentView(*this, label_, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, true);
    }

    const Day& day() const { return day_; }

    // Sets every part of the look afresh, because the button may have stood for a selected day or
    // for today before.
    void show(const Day& day) {
        day_ = day;
        setSelected(day.isSelected);
        const NSColor ink =
            brx::on(base, day.isInMonth ? BRXThemeColorOpacity::primary : BRXThemeColorOpacity::disabled);
        label_->setStringValue(std::to_string(day.number));
        label_->apply({day.isSelected ? BRXBrandFont::h5 : BRXBrandFont::body2,
                       day.isSelected ? brx::on(BRXThemeColorBase::accent) : ink});
        const BRXStatefulSettings<BRXFill> plain(NSColor::clear(), brx::on(base).withAlphaComponent(0.07),
                                                 brx::on(base).withAlphaComponent(0.14));
        style().apply({.background = day.isSelected ? BRXBrandColor::generateButtonStateFills(brx::accent(),
                                                                                              BRXThemeColorBase::accent)
                                                    : plain,
                       .corner = BRXCornerSettings::round(),
                       .border = BRXStatefulBorder{brx::accent(), day.isToday ? 1.0 : 0.0}});
    }

    // The grid is a single Tab stop, and the arrow keys do the rest.
    bool canBecomeKeyView() const override { return day_.isCursor; }

    std::string accessibilityTitle() const override {
        return NSDateFormatter{.dateStyle = NSDateFormatter::Style::full}.string(day_.date);
    }

private:
    Day day_{};
    Ref<BRXTextField> label_ = BRXTextField::makeLabel("", {BRXBrandFont::body2, base});
};

BRXCalendarView::BRXCalendarView(Date selected)
    : selected_(selected), cursor_(selected), title_(BRXTextField::makeLabel("", {BRXBrandFont::h5, base})) {
    setupLayout();
    // A move by zero days leaves the cursor where it is but fills in the title and the grid.
    move(Unit::day, 0);
}

BRXCalendarView::~BRXCalendarView() = default;

Ref<BRXImageButton> BRXCalendarView::makeMonthButton(int step) {
    // The chevron points right as drawn. A step of -1 turns it round when reading left to right,
    // and a step of 1 does so when reading right to left.
    const CGFloat angle = step * readingDirection(*this) > 0 ? 0 : 180;
    auto button = makeAccessoryButton(vectorImages::ic12ControlsChevron().withRotation(angle), {28, 28});
    button->actionBlock = weakly(this, [this, step](BRXStatefulView&) { move(Unit::month, step); });
    return button;
}

void BRXCalendarView::setupLayout() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    constexpr CGFloat daysTop = margin + headerHeight + weekdaysHeight;
    // The size is fixed at 2 * 12 + 7 * 34 = 262 by 68 + 6 * 34 + 12 = 284, so the view doesn't
    // jump between months of different length.
    addExactConstraints(*this, 2 * margin + daysInWeek * cell, daysTop + weeksShown * cell + margin);
    const auto place = [this](const Ref<NSView>& view, CGFloat column, CGFloat centerY) {
        addAutolayoutSubviews(*this, {view});
        // Positions are centres, measured from the leading edge so that the grid mirrors itself.
        // Column 0 is centred at 12 + 17 = 29.
        NSLayoutConstraint::activate({view->centerXAnchor() == leadingAnchor() + (margin + (column + 0.5) * cell),
                                      view->centerYAnchor() == topAnchor() + centerY});
    };
    place(previous_, 0, margin + headerHeight / 2);
    // Column 3 is the middle one of seven.
    place(title_, 3, margin + headerHeight / 2);
    place(next_, 6, margin + headerHeight / 2);

    const auto symbols = NSDateFormatter{}.shortWeekdaySymbols();
    for (int column = 0; column < daysInWeek; ++column) {
        const auto label = BRXTextField::makeLabel(
            symbols.at((calendar_.firstWeekday() - 1 + column) % daysInWeek),
            {brx::on(base, BRXThemeColorOpacity::secondary), 11, BRXFontManager::FontTypes::medium});
        label->setAccessibilityElement(false);
        NSLayoutConstraint::activate({label->widthAnchor() <= cell});
        place(label, column, daysTop - weekdaysHeight / 2 + 2);
    }
    for (int index = 0; index < weeksShown * daysInWeek; ++index) {
        const auto day = days_.emplace_back(make<DayButton>());
        day->actionBlock = weakly(
            this, [this, index](BRXStatefulView&) { invokeCallback(*this, onChoose, Date(days_[index]->day().date)); });
        // The date is read when the button is pressed, as it changes with every move. The callback
        // gets a copy, so it may move the calendar without altering its own argument.
        const int week = index / daysInWeek;
        place(day, index % daysInWeek, daysTop + (week + 0.5) * cell);
    }
}

// Moves the cursor, then derives the title, the month buttons' labels and all the days from it. It
// leaves the focus alone, so that a month button can be pressed repeatedly.
void BRXCalendarView::move(Unit unit, int count) {
    cursor_ = calendar_.dateByAdding(unit, count, cursor_);
    title_->setStringValue(monthName(cursor_));
    previous_->setAccessibilityLabel(monthName(calendar_.dateByAdding(Unit::month, -1, cursor_)));
    next_->setAccessibilityLabel(monthName(calendar_.dateByAdding(Unit::month, 1, cursor_)));

    const DateComponents cursor = calendar_.dateComponents(cursor_);
    // The column of the month's first day. In C++ the remainder of a negative number is negative,
    // hence the second step. If the 15th is a Wednesday (4) and weeks start on Monday (2), then 4
    // - 15 + 1 - 2 = -12, the remainder is -5, and the column is 2.
    const int firstColumn =
        ((*cursor.weekday - *cursor.day + 1 - calendar_.firstWeekday()) % daysInWeek + daysInWeek) % daysInWeek;
    // Days from the cursor to the first cell. In that example it is 1 - 15 - 2 = -16, the Monday
    // two days before the 1st.
    int distance = 1 - *cursor.day - firstColumn;
    for (const auto& button : days_) {
        const Date date = calendar_.dateByAdding(Unit::day, distance, cursor_);
        const DateComponents day = calendar_.dateComponents(date);
        // The month alone is enough to compare, since 42 days can't reach the same month of
        // another year. Distance 0 marks exactly one button as the cursor.
        button->show({date, *day.day, day.month == cursor.month, calendar_.isSameDay(date, Date::now()),
                      calendar_.isSameDay(date, selected_), distance == 0});
        ++distance;
    }
}

void BRXCalendarView::takeFocus() {
    for (const auto& button : days_) {
        // Does nothing until the view is in a window.
        if (button->day().isCursor && window())
            window()->makeFirstResponder(button.get());
    }
}

bool BRXCalendarView::keyDown(const NSEvent& event) {
    using enum NSEvent::Key;
    switch (event.key) {
    // Left means the next day when reading right to left, so the direction decides the sign.
    case leftArrow: move(Unit::day, -readingDirection(*this)); break;
    case rightArrow: move(Unit::day, readingDirection(*this)); break;
    case upArrow: move(Unit::day, -daysInWeek); break;
    case downArrow: move(Unit::day, daysInWeek); break;
    case pageUp: move(Unit::month, -1); break;
    case pageDown: move(Unit::month, 1); break;
    // Reports the cursor's day and leaves before the focus is touched, since nothing has moved.
    case return_: invokeCallback(*this, onChoose, Date(cursor_)); return true;
    default: return false;
    }
    // The focused button may now show another date, so the focus follows the cursor.
    takeFocus();
    return true;
}

} // namespace orvane
