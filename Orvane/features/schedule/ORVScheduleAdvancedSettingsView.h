#pragma once

#include "Orvane/controls/selection/ORVSelectionControl.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

/// The advanced settings of a scan task's schedule: a heading over one switch, "Scan when on batteries". Each flip by
/// the user is reported and published; the host places the block where it wants and reads `settings`.
///
/// - Shows: the heading and the switch.
/// - States: on or off.
/// - Keys: Space on the switch flips it.
/// - Accessibility: the switch, with its identifier.
/// - Reports: each flip as an action through `Reporting`, then in `settings`.
/// - Owner: the host, which places it.
class ORVScheduleAdvancedSettingsView final : public NSView {
public:
    /// What the block publishes.
    struct Settings {
        bool scanOnBatteries = false;

        bool operator==(const Settings&) const = default;
    };

    explicit ORVScheduleAdvancedSettingsView(Reporting reporting);

    /// Scanning on batteries is off at first. Any thread.
    RxObservable<Settings>& settings() const { return *settings_; }
    /// Shows the settings on the switch and publishes them.
    void setup(const Settings& with);

private:
    void setupLayout();

    Ref<Observable<Settings>> settings_ = make<Observable<Settings>>();
    /// A switch.
    Ref<ORVSelectionControl> scanOnBatteryCheckBox_ = make<ORVSelectionControl>(ORVSelectionControl::Kind::toggle);
    Reporting reporting_;
};

} // namespace orvane
