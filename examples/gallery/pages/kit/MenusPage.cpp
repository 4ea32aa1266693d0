/*
 * Shows drop-downs, steppers, date and time pickers, tooltips and menus, filled with sample
 * options that double as menu rows and stepper values. Controls that open something are members,
 * because the screenshot step has to reach them after the sections are built. The page is
 * registered five times with a different thing to open, so one class yields five gallery entries.
 * Choices from the drop-downs and the bubble end up in one shared note, while the menus in place
 * just move their own selection.
 */
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/BrenvaUIKit/menus/BRXScrollMenu.h"
#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/BrenvaUIKit/pickers/BRXDatePickerTextField.h"
#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "host/BrenvaUIKit/pickers/BRXOptionSelectorWithStepper.h"
#include "host/BrenvaUIKit/pickers/BRXTimePickerTextField.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/popups/BRXTooltipView.h"
#include "host/BrenvaUIKit/popups/TooltipButton.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/Strings.h"

#include <algorithm>

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Kind;
using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// Implements both option protocols, so the same class fills menus, drop-downs and the stepper. The
// value, the name and the accessibility identifier are all the name, so names should be unique
// within a list. Several callers select by making a new option with a name from the list, and the
// name is all that such an option has in common with the listed one.
class SampleOption final : public Object,
                           public BRXDropdownMenuOptionsProtocol,
                           public BRXOptionSelectorWithStepperOptionProtocol {
public:
    // An aggregate with defaults, so a caller names just the parts that differ, as in {.isEnabled
    // = false}. Left empty, it describes an enabled item with nothing on either side. Designated
    // initialisers must follow the order of these fields.
    struct Look {
        bool isHeader = false;
        bool isEnabled = true;
        // Without a value the option has no leading mark.
        std::optional<BRXStatusView::State> status;
        std::string detail;
    };

    SampleOption(std::string name, Look look) : name_(std::move(name)), look_(std::move(look)) {}

    BRXDropdownMenuOptionsTypes type() const override {
        return look_.isHeader ? BRXDropdownMenuOptionsTypes::header : BRXDropdownMenuOptionsTypes::item;
    }
    Value value() const override { return name_; }
    std::string name() const override { return name_; }
    BRXAccessibilityIdentifier accessibilityId() const override { return name_; }
    bool enabled() const override { return look_.isEnabled; }
    // Makes a new note on each call, or gives null when there is no detail to show.
    Ref<NSView> trailingView() const override { return look_.detail.empty() ? nullptr : note(look_.detail); }

    // Makes a new mark on each call, so menus never share one view between them.
    Ref<NSView> leadingView() const override {
        if (!look_.status)
            return nullptr;
        const auto mark = make<BRXStatusView>(*look_.status);
        mark->apply(BRXStatusView::SecondaryType::filled, BRXStatusView::Layout::small);
        return mark;
    }

private:
    std::string name_;
    Look look_;
};

Ref<SampleOption> option(std::string name, SampleOption::Look look = {}) {
    return make<SampleOption>(std::move(name), std::move(look));
}

// A code for which the locale has no name stands in for its own name, so no country is dropped.
BRXMenuOptions countries() {
    BRXMenuOptions options;
    for (const auto& code : Locale::ISOCountryCodes())
        options.emplace_back(option(Locale::current().displayNameForCountryCode(code).value_or(code)));
    // Sorting has to come after naming, because the order of codes differs from that of names: CH
    // comes before DE, yet Switzerland comes after Germany. std::is_lt turns the three-way result
    // into the strict "less than" that sort requires, with equal names giving false.
    std::ranges::sort(options,
                      [](const auto& a, const auto& b) { return std::is_lt(localizedCompare(a->name(), b->name())); });
    return options;
}

class MenusPage final : public CataloguePage {
public:
    // What prepareForScreenshot opens; it has no effect on how the sections are built.
    enum class Open { nothing, dropdown, calendar, bubble, tooltip };

    explicit MenusPage(Open open)
        : CataloguePage("Menus and pickers", "Lists to choose from, fields that step, and what pops up beside a view."),
          open_(open) {}

    // Relies on viewDidLoad having run, since the button's action and the tooltip contents are set
    // while the sections are built. Apart from the calendar, things are opened by performing the
    // control's own user action, so the screenshot takes the same path as a click.
    void prepareForScreenshot() override {
        switch (open_) {
        case Open::nothing: break;
        case Open::dropdown: country_->performUserAction(); break;
        case Open::calendar: date_->openCalendar(); break;
        case Open::bubble: more_->performUserAction(); break;
        case Open::tooltip: explained_->performUserAction(); break;
        }
    }

private:
    void viewDidLoad() override {
        addSection("Drop-downs", makeDropdowns());
        addSection("Stepper, date and time",
                   column({makePickers(date_, Size::large, true),
                           makePickers(make<BRXDatePickerTextField>(), Size::medium, false)}));
        addSection("Pop-ups", makePopUps());
        addSection("Menus in place", row({makeMenu(), makeScrollMenu()}, 32, NSLayoutAttribute::top));
    }

    // Makes the callback shared by the drop-downs and the bubble menu. It closes the attached
    // window first, also after a choice in a drop-down, when openBubble may never have run, so
    // closing must be allowed with nothing open. The return type is deduced, so this body must
    // stay above the methods that call it.
    auto reporter() {
        return weakly(this, [this](const BRXMenuOption& chosen) {
            displayer_->closeAttachedWindow();
            outcome_->setStringValue("You chose " + chosen->name());
        });
    }

    Ref<NSView> makeDropdowns() {
        country_->setOptions(countries());
        country_->setSelectedOption(option("Norway"));
        country_->apply(Size::large);
        country_->setAccessibilityLabel("Country");
        country_->selectedItemChangedCallback = reporter();
        addExactConstraints(*country_, 280, std::nullopt);
        NSViews samples{captioned(country_, "Large")};
        // The large drop-down is already in samples, so the list holds 1, 2 and 3 views as the
        // passes begin.
        for (const auto& [size, caption] :
             {std::pair(Size::medium, "Medium"), {Size::small, "Small"}, {Size::medium, "Disabled"}}) {
            const auto frequency = make<BRXDropdownMenu>();
            frequency->setOptions({option("Daily"), option("Weekly"), option("Monthly"), option("Run manually")});
            frequency->apply(size);
            frequency->setAccessibilityLabel("Frequency");
            // Enables the medium and small ones, at sizes 1 and 2, and disables the third pass, at
            // size 3. Adding or moving a sample shifts which one is disabled.
            frequency->setEnabled(samples.size() < 3);
            frequency->selectedItemChangedCallback = reporter();
            samples.push_back(captioned(frequency, caption));
        }
        return row(samples, 16, NSLayoutAttribute::bottom);
    }

    // The date field is passed in and not made here, because the page keeps the one in the first
    // row to open its calendar later. The stepper and the time field are made anew for each row.
    static Ref<NSView> makePickers(const Ref<BRXDatePickerTextField>& date, Size size, bool isEnabled) {
        std::vector<BRXOptionSelectorWithStepper::Option> days;
        for (int day = 1; day <= 31; ++day)
            days.emplace_back(option(std::to_string(day)));
        const auto stepper = make<BRXOptionSelectorWithStepper>();
        stepper->setOptions(days);
        // The index counts from 0, so this selects day 15.
        stepper->setSelectedOption(days[14]);
        // Four days ahead in seconds, 345600, counted from the moment the page is built, so the
        // date shown changes from day to day.
        date->setValue(Date::now() + 4 * 24 * 3600);
        NSViews fields;
        // The first pair names its types in full: the three fields are of different classes and
        // meet in the common base BRXFieldView, which lets one loop set them up.
        for (const auto& [field, name] : {std::pair<Ref<BRXFieldView>, std::string>(stepper, "Day of the month"),
                                          {date, "Date"},
                                          {make<BRXTimePickerTextField>(), "Start time"}}) {
            field->apply(size);
            field->setEnabled(isEnabled);
            field->setAccessibilityLabel(name);
            addExactConstraints(*field, 160, std::nullopt);
            fields.emplace_back(field);
        }
        return row(fields);
    }

    Ref<NSView> makePopUps() {
        using Width = BRXTextTooltipCreator::TooltipWidth;
        setupAsTooltipButton(*explained_, Style::secondary, Kind::titledButton);
        explained_->setToolTipCreationContext(make<BRXTextTooltipCreator>(
            "A deep scan looks inside archives and checks every drive, so it takes longer than a smart scan.",
            Width::limit(200, 300)));
        more_->setToolTipCreationContext(make<BRXTextTooltipCreator>("More options"));
        // Keeps the tooltip from being shown below the button. The same button also opens the
        // bubble when pressed.
        more_->toolTipDisplayContext().showBelow = false;
        more_->actionBlock = weakly(this, &MenusPage::openBubble);
        // Tells assistive technology that a press opens a menu, which the icon alone cannot.
        more_->setAccessibilityRole(NSAccessibilityRole::menuButton);
        return row({explained_, more_, outcome_});
    }

    // Builds a new menu and bubble for each press and hands them to the shared displayer, with the
    // pressed button as the anchor. A choice comes back through reporter, which closes the window
    // again.
    void openBubble(BRXStatefulView& sender) {
        const auto menu = make<BRXMenu>();
        menu->setOptions({option("Restore"), option("Restore and add exception"),
                          option("Send for analysis", {.isEnabled = false}), option("Delete")});
        menu->selectedItemChangedCallback = reporter();
        const auto bubble = make<BRXTooltipView>();
        bubble->setNestedView(menu);
        // The offset is minus the distance of the arrow from the start of the bubble, so that the
        // arrow and not the edge meets the centre of the button. With an arrow at 20, the bubble
        // would start 20 before the centre.
        displayer_->openInAttachedWindow(
            bubble, sender,
            {.horizontalAlignment = BRXAttachedWindowDisplayer::HorizontalAlignment::leadingToCenter(
                 -BRXTooltipView::ArrowRelativePositions::beginning.rawValue, 0)});
    }

    Ref<NSView> makeMenu() {
        using enum BRXStatusView::State;
        const auto menu = make<BRXMenu>();
        menu->setOptions({option("Networks", {.isHeader = true}),
                          option("Home office", {.status = success, .detail = "Trusted"}),
                          option("Station café", {.status = attention, .detail = "Public"}),
                          option("Hotel guests", {.isEnabled = false, .status = failure, .detail = "Out of range"})});
        menu->setSelectedOption(option("Home office"));
        // The menu holds this callback, so it captures the menu weakly; a Ref would keep the menu
        // alive through itself. The result of lock() is used without a test and relies on the menu
        // being alive while it reports a choice.
        menu->selectedItemChangedCallback = [menu = Weak<BRXMenu>(menu)](const BRXMenuOption& chosen) {
            menu.lock()->setSelectedOption(chosen);
        };
        addExactConstraints(*menu, 320, std::nullopt);
        return menu;
    }

    /// Longer than it may be, so it scrolls, and half a row shows that there is more.
    Ref<NSView> makeScrollMenu() {
        // The options and the selection belong to the inner menu view, while the height limit
        // belongs to the scrolling menu around it.
        const auto menu = make<BRXScrollMenu>();
        BRXMenuOptions folders{option("Folders to scan", {.isHeader = true})};
        for (const auto* name : {"Desktop", "Documents", "Downloads", "Pictures", "Music", "Movies", "Projects",
                                 "Mail attachments", "Shared with me", "Backups", "External drive"})
            folders.emplace_back(option(name));
        menu->menuView()->setOptions(folders);
        menu->menuView()->setSelectedOption(option("Downloads"));
        // The weak reference is to the outer menu, and the inner one is reached through it on each
        // choice.
        menu->menuView()->selectedItemChangedCallback = [menu =
                                                             Weak<BRXScrollMenu>(menu)](const BRXMenuOption& chosen) {
            menu.lock()->menuView()->setSelectedOption(chosen);
        };
        // The limit and the twelve rows, header included, are in place before setProperSize is
        // called, as both bear on the size to be found.
        menu->maximumHight = 148;
        menu->setProperSize();
        addExactConstraints(*menu, 240, std::nullopt);
        return menu;
    }

    Open open_;
    // The views from here to the note are members because the screenshot step, the callbacks or
    // both need them after the sections are built.
    Ref<BRXDropdownMenu> country_ = make<BRXDropdownMenu>();
    Ref<BRXDatePickerTextField> date_ = make<BRXDatePickerTextField>();
    Ref<BRXTextButton> explained_ = make<BRXTextButton>(BRXTextButton::Settings{.title = "What is a deep scan?"});
    Ref<BRXImageButton> more_ = make<BRXImageButton>(BRXImageButton::Settings{
        .vectorImage = vectorImages::ic16x4ControlsMoreHoriz(), .style = Style::plain, .size = Size::medium});
    Ref<NSTextField> outcome_ = note("Nothing chosen yet");
    // One displayer for the page, so that reporter closes the very window that openBubble opened.
    Ref<BRXAttachedWindowDisplayer> displayer_ = make<BRXAttachedWindowDisplayer>();
};

// These registrations differ in path, title and the value handed to the constructor. A new value
// of Open needs a case in prepareForScreenshot and a registration of its own.
const PageRegistration<MenusPage> closed({.name = "kit/menus", .title = "Menus and pickers"}, MenusPage::Open::nothing);
const PageRegistration<MenusPage> dropdown({.name = "kit/menus-dropdown", .title = "Menus, drop-down"},
                                           MenusPage::Open::dropdown);
const PageRegistration<MenusPage> calendar({.name = "kit/menus-calendar", .title = "Menus, calendar"},
                                           MenusPage::Open::calendar);
const PageRegistration<MenusPage> bubble({.name = "kit/menus-bubble", .title = "Menus, bubble"},
                                         MenusPage::Open::bubble);
const PageRegistration<MenusPage> tooltip({.name = "kit/menus-tooltip", .title = "Menus, tooltip"},
                                          MenusPage::Open::tooltip);

} // namespace
} // namespace orvane::gallery
