/*
 * Shows the schedule editor both inline and as a real sheet, along with the advanced settings, the
 * task list's texts and a task's menu. The editors publish their settings as observable values,
 * and observers kept in disposables_ copy each change into a text beside them. Saving reads the
 * selector's current settings: the inline button does so directly, while the sheet only closes
 * with a result code and its completion does the reading. No schedule is stored anywhere; outcomes
 * appear as text on the page.
 */
#include "Orvane/controls/menus/ORVContextMenu.h"
#include "Orvane/features/schedule/BRAPITaskStartTypesOption.h"
#include "Orvane/features/schedule/ORVScheduleAdvancedSettingsView.h"
#include "Orvane/features/schedule/ORVScheduleSheetView.h"
#include "Orvane/features/schedule/ORVScheduledTaskMenuOption.h"
#include "Orvane/features/schedule/ORVScheduledTaskTextFormat.h"
#include "Orvane/features/schedule/ScheduledScanView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "host/Halvex/utilities/Dates.h"
#include "platform/core/dates/NSDateFormatter.h"

namespace orvane::gallery {
namespace {

using Settings = ORVScheduleDateTimeSelectorController::Settings;
using Case = ORVScheduledTaskMenuOption::Case;

struct SampleSchedule final : BRAPITaskScheduleProtocol {
    // Only the selectedDays sample passes days; the other kinds leave the set empty.
    SampleSchedule(BRAPITaskStartTypes type, Date time, BRAPITaskDays days = {})
        : type_(type), time_(time), days_(days) {}

    BRAPITaskStartTypes startType() const override { return type_; }
    Date startTime() const override { return time_; }
    BRAPITaskDays selectedDays() const override { return days_; }

    BRAPITaskStartTypes type_;
    Date time_;
    BRAPITaskDays days_;
};

// Shared by the live text under the editor and by the "Saved: " messages, so both word a schedule
// alike.
std::string describe(const Settings& settings) {
    const NSDateFormatter formatter{.dateStyle = NSDateFormatter::Style::full,
                                    .timeStyle = NSDateFormatter::Style::short_};
    return dropdownOption(settings.startType)->name() + ", next on " + formatter.string(settings.startTime);
}

/// The task list's texts for a task of each kind, as the host would show them.
Ref<NSView> makeTaskTexts() {
    const Date now = Date::now();
    const Calendar calendar;
    // A Tuesday. The weekly sample passes no days, so its weekday can come only from this date.
    const Date nineThirty = calendar.date({2026, 3, 17, 9, 30});
    // Each schedule is paired with a next run that is made up, not worked out from it. The runs
    // are offsets from now, from 5 minutes to 40 days, so the wording of near and distant times
    // shows whenever the page is opened. The task that never runs has none.
    const std::pair<SampleSchedule, std::optional<Date>> tasks[] = {
        {{BRAPITaskStartTypes::once, nineThirty}, now + 5 * 60},
        {{BRAPITaskStartTypes::daily, nineThirty}, now + 3 * 3600 + 20 * 60},
        {{BRAPITaskStartTypes::weekly, nineThirty}, now + 2 * 86400 + 5 * 3600},
        {{BRAPITaskStartTypes::monthly, calendar.date({2026, 3, 21, 18, 45})}, now + 9 * 86400},
        {{BRAPITaskStartTypes::monthly, calendar.date({2026, 3, 31, 7, 0})}, now + 40 * 86400},
        {{BRAPITaskStartTypes::selectedDays,
          nineThirty,
          {BRAPITaskDay::sunday, BRAPITaskDay::monday, BRAPITaskDay::tuesday, BRAPITaskDay::wednesday,
           BRAPITaskDay::thursday, BRAPITaskDay::friday, BRAPITaskDay::saturday}},
         now + 14 * 3600 + 30 * 60},
        {{BRAPITaskStartTypes::never, nineThirty}, std::nullopt},
    };
    // Three columns: the kind of schedule, its summary and its next run.
    const auto cell = [](std::string text, CGFloat width) {
        // Every row is a separate stack, so these fixed widths are what forms the columns: 140,
        // 240 and 120 with two gaps of 16 make 532.
        auto field = note(std::move(text));
        addSizeConstraints(*field, width, std::nullopt);
        return field;
    };
    NSViews rows;
    for (const auto& [schedule, next] : tasks) {
        // The option's name can be empty, in which case the cell below falls back to a fixed text.
        // An empty summary likewise becomes a dash, so no cell is left blank.
        const std::string kind = dropdownOption(schedule.startType())->name();
        const std::string summary = ORVScheduledTaskTextFormat::frequency(schedule);
        rows.emplace_back(row({cell(kind.empty() ? "Every day of the week" : kind, 140),
                               cell(summary.empty() ? "\u2014" : summary, 240),
                               cell(ORVScheduledTaskTextFormat::nextRuntime(next), 120)},
                              16));
    }
    return column(rows, 8);
}

class SchedulePage final : public CataloguePage {
public:
    SchedulePage()
        : CataloguePage("Scheduled scans", "The editor of a scan task's schedule in its sheet, the advanced "
                                           "settings, and what the task list shows for each kind of schedule.") {}

    void prepareForScreenshot() override { showSheet(); }

private:
    void viewDidLoad() override {
        // Under the section's title the controls start past its icon, so they are narrower, to fit three in a row.
        const auto inlineSelector = makeSelector("schedule.inline", 160);
        // Set before follow(), whose observer runs at once and so shows the weekly schedule from
        // the start.
        inlineSelector->setData(BRAPITaskStartTypes::weekly, Date::now());
        const auto sheet = make<ORVScheduleSheetView>("Edit the schedule", "When to scan",
                                                      "The scan waits while the Mac sleeps.", inlineSelector);
        follow(*inlineSelector, inlineOutcome_);
        // Holds the selector weakly, so the button doesn't keep it alive; a click after it has
        // gone does nothing. The outcome text is held strongly and needs no check.
        sheet->confirmButton()->actionBlock = [selector = Weak<ORVScheduleDateTimeSelectorController>(inlineSelector),
                                               outcome = inlineOutcome_](auto&) {
            if (const auto held = selector.lock())
                outcome->setStringValue("Saved: " + describe(held->settings().value()));
        };
        const auto open =
            make<BRXTextButton>(BRXTextButton::Settings{.title = "Show the sheet",
                                                        .style = BRXComponentType::Control::Style::secondary,
                                                        .action = weakly(this, [this](auto&) { showSheet(); })});
        addSection("Schedule sheet", column({sheet, row({open, inlineOutcome_}, 12)}, 12));

        const auto advanced = make<ORVScheduleAdvancedSettingsView>(host_->reporting("schedule.advanced"));
        // Comes before the observer is added, so the first text it writes is already "Scans also
        // on batteries".
        advanced->setup({.scanOnBatteries = true});
        disposables_.push_back(advanced->settings().observe(
            ObserverRegistrationOptions::invokeNow, DispatchQueue::main(),
            [outcome = advancedOutcome_](const auto& value) {
                outcome->setStringValue(value.scanOnBatteries ? "Scans also on batteries" : "Scans only on power");
            }));
        addSection("Advanced settings", column({advanced, advancedOutcome_}, 12));

        addSection("Task list texts", makeTaskTexts());

        const auto scan = make<ScheduledScanView>("Deep scan", nullptr);
        scan->title()->setStringValue("Deep scan, weekly on Tuesday at 9:30 AM");
        scan->action()->setStringValue("More actions");
        scan->action()->clickCallback = weakly(this, [this](BRXStatefullTextField& sender) { openMenu(sender); });
        addSection("Task row and its menu", column({scan, menuOutcome_}, 12));
    }

    // Offers five kinds and leaves selectedDays out, though the task texts above include it. Each
    // editor passes a route of its own for reporting.
    Ref<ORVScheduleDateTimeSelectorController> makeSelector(const std::string& route, CGFloat controlWidth = 170) {
        return make<ORVScheduleDateTimeSelectorController>(
            std::vector{BRAPITaskStartTypes::once, BRAPITaskStartTypes::daily, BRAPITaskStartTypes::weekly,
                        BRAPITaskStartTypes::monthly, BRAPITaskStartTypes::never},
            true, controlWidth, host_->reporting(route));
    }

    // The observer owns a reference to the text field and doesn't touch the page. It is invoked
    // immediately, which fills the field before any edit.
    void follow(ORVScheduleDateTimeSelectorController& selector, const Ref<NSTextField>& outcome) {
        disposables_.push_back(selector.settings().observe(
            ObserverRegistrationOptions::invokeNow, DispatchQueue::main(),
            [outcome](const Settings& settings) { outcome->setStringValue(describe(settings)); }));
    }

    void showSheet() {
        // Kept in a member because the completion below needs its settings after the sheet has
        // closed.
        selector_ = makeSelector("sheet.schedule");
        // Starts on the 31st, a day that shorter months don't have.
        selector_->setData(BRAPITaskStartTypes::monthly, Calendar().date({2026, 1, 31, 22, 15}));
        const auto view = make<ORVScheduleSheetView>("New scheduled scan", std::nullopt, std::nullopt, selector_);
        const auto sheet = make<NSViewController>();
        sheet->setView(view);
        // Weak, since the controller owns the view, the view its button and the button this
        // action: a strong reference would close the circle and leak the sheet.
        view->cancelButton()->actionBlock = [sheet = Weak<NSViewController>(sheet)](auto&) {
            if (const auto held = sheet.lock())
                brxDismissSelfAsSheet(*held, NSModalResponse::cancel);
        };
        // Differs from cancelling only in the code it passes on, from which the completion decides
        // whether to show the settings.
        view->confirmButton()->actionBlock = [sheet = Weak<NSViewController>(sheet)](auto&) {
            if (const auto held = sheet.lock())
                brxDismissSelfAsSheet(*held, NSModalResponse::OK);
        };
        // Any code other than OK counts as cancelled. The settings must be read before the
        // selector is released on the last line.
        brxPresentAsSheet(*this, sheet, weakly(this, [this](ModalResponse code) {
            inlineOutcome_->setStringValue(
                code == NSModalResponse::OK ? "Saved: " + describe(selector_->settings().value()) : "Cancelled");
            selector_ = nullptr;
        }));
    }

    void openMenu(BRXStatefullTextField& sender) {
        // The entries are set anew before each opening, and the last of them carries a sample scan
        // result. The callback captures only the outcome text, not the page.
        menu_->set({make<ORVScheduledTaskMenuOption>(Case::header), make<ORVScheduledTaskMenuOption>(Case::run),
                    make<ORVScheduledTaskMenuOption>(Case::edit), make<ORVScheduledTaskMenuOption>(Case::remove),
                    ORVScheduledTaskMenuOption::lastResult(std::string("3 threats in 12,408 files"))},
                   [outcome = menuOutcome_](const BRXMenuOption& option) {
                       outcome->setStringValue("Chose " + option->name());
                   });
        menu_->openMenu(sender);
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    // Set only from showSheet() until its completion; null otherwise. The inline editor is not
    // kept here.
    Ref<ORVScheduleDateTimeSelectorController> selector_;
    Ref<ORVContextMenu> menu_ =
        make<ORVContextMenu>(host_->reporting("schedule.tasks"), 200, ORVContextMenu::HorizontalPosition::leading,
                             ORVContextMenu::VerticalPosition::below);
    Ref<NSTextField> inlineOutcome_ = note("");
    Ref<NSTextField> advancedOutcome_ = note("");
    Ref<NSTextField> menuOutcome_ = note("Nothing chosen yet");
    // Holds the observations of the inline editor and the advanced settings for as long as the
    // page exists.
    std::vector<Disposable> disposables_;
};

const PageRegistration<SchedulePage> registration("features/schedule");

} // namespace
} // namespace orvane::gallery
