#pragma once

#include "host/BRAPI/BRAPITaskStartTypes.h"
#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/core/dates/Date.h"
#include "platform/views/NSStackView.h"

namespace orvane {

class ORVScheduleDateTimeSelectorStackView;

/// The controls that choose when a scan task runs: the start type and, as it needs them, a date, a week day or a day
/// of the month, and a time. Every change by the user is reported, and the start time is then made afresh from the
/// controls and published with the start type in `settings`.
///
/// The controls' callbacks don't keep it alive, so the owner keeps it while its view is on show. Main thread only.
class ORVScheduleDateTimeSelectorController final : public Object {
public:
    /// What the controls publish: how often the scan starts, and when it starts next.
    struct Settings {
        BRAPITaskStartTypes startType{};
        Date startTime;

        bool operator==(const Settings&) const = default;
    };

    /// `startTypeOptions` are offered in their order; selected days is not among those this editor supports. Each
    /// control is `controlWidth` wide, and with `showsLabelTitles` has a caption above it.
    ORVScheduleDateTimeSelectorController(const std::vector<BRAPITaskStartTypes>& startTypeOptions,
                                          bool showsLabelTitles, CGFloat controlWidth, Reporting reporting);
    ~ORVScheduleDateTimeSelectorController() override;

    /// Monthly at the moment of making at first. Read it, or follow it, on any thread.
    RxObservable<Settings>& settings() const { return *settings_; }
    /// It shows no rows until `setData`.
    Ref<NSStackView> view() const;

    /// Shows a schedule in the controls and publishes it, with the start time as the controls give it. Call it once
    /// before the view is shown, and again at any time.
    void setData(BRAPITaskStartTypes startType, Date startTime);
    void enableUI(bool enabled);

private:
    void frequencyChanged(const BRXMenuOption& option);
    void optionChosen(const BRXAccessibilityIdentifier& identifier);
    void pickerChanged(std::string_view word);
    /// For the start type that `settings` holds without one.
    void publishSelectedSchedule(std::optional<BRAPITaskStartTypes> startType = std::nullopt);
    Date startTime(BRAPITaskStartTypes startType) const;

    Ref<Observable<Settings>> settings_;
    Ref<ORVScheduleDateTimeSelectorStackView> contentView_;
    Reporting reporting_;
};

} // namespace orvane
