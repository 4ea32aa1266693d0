/*
 * Builds a heading over one switch and keeps an observable in step with it. Values flow in through
 * setup(), which sets the switch and publishes, and out through the switch's action, which reports
 * the flip and then publishes it.
 */
#include "Orvane/features/schedule/ORVScheduleAdvancedSettingsView.h"

#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {

ORVScheduleAdvancedSettingsView::ORVScheduleAdvancedSettingsView(Reporting reporting)
    : reporting_(std::move(reporting)) {
    setupLayout();
    // Holds what it needs, not the view.
    scanOnBatteryCheckBox_->actionBlock = [reporting = reporting_, settings = settings_](ORVSelectionControl& toggle) {
        reporting.reportAction(toggle.accessibilityId().rawValue);
        // Replaces the whole struct, so a field added to Settings would fall back to its default
        // on each flip unless it is carried over here.
        settings->assign({.scanOnBatteries = toggle.isSelected()});
    };
}

void ORVScheduleAdvancedSettingsView::setupLayout() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto heading = makeWrappingLabel(BRXBrandFont::h3, NSTextAlignment::natural);
    heading->setStringValue(SharedTexts::AdvancedSettings());
    const auto toggle = scanOnBatteryCheckBox_->makeWrapperView(
        SelectionControlDescriptor(
            SharedTexts::ScanOnBattery(), std::nullopt,
            accessibilityIdentifiers::action("scanOnBattery", accessibilityIdentifiers::Role::checkBox), std::nullopt,
            nullptr, false, 0, nullptr, std::nullopt, std::nullopt, std::nullopt),
        std::nullopt);
    // The heading holds the top and the switch the bottom. The 8-point link between them closes
    // the chain, so the block's height follows from its content.
    emplaceContentView(*this, heading,
                       {NSLayoutAttribute::trailing, NSLayoutAttribute::leading, NSLayoutAttribute::top}, true);
    emplaceContentView(*this, toggle,
                       {NSLayoutAttribute::trailing, NSLayoutAttribute::leading, NSLayoutAttribute::bottom}, false);
    NSLayoutConstraint::activate({toggle->topAnchor() == heading->bottomAnchor() + 8});
}

void ORVScheduleAdvancedSettingsView::setup(const Settings& with) {
    scanOnBatteryCheckBox_->select(with.scanOnBatteries, true);
    // Publishes the struct as given, without reading it back from the switch.
    settings_->assign(with);
}

} // namespace orvane
