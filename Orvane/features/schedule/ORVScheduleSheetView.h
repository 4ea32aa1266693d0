#pragma once

#include "Orvane/features/schedule/ORVScheduleDateTimeSelectorController.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXLabel.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The body of the sheet that edits a scan task's schedule: a title, the schedule controls, optionally under a section
/// title with a clock and over a hint, and Cancel and Save. It decides nothing: the host gives the buttons their
/// actions and, on Save, reads the selector's `settings`. It keeps the selector alive.
///
/// - Shows: the title, the schedule controls, the section title with its clock, the hint, Cancel and Save.
/// - States: none of its own.
/// - Keys: Escape presses Cancel; those of its controls.
/// - Accessibility: those of its parts; the buttons carry their identifiers.
/// - Reports: none of its own; the host gives the buttons their actions.
/// - Owner: the sheet that the host presents it in; it keeps the selector.
class ORVScheduleSheetView final : public BRXFillView {
public:
    ORVScheduleSheetView(std::string title, std::optional<std::string> sectionTitle, std::optional<std::string> tooltip,
                         Ref<ORVScheduleDateTimeSelectorController> dateTimeSelector);

    const Ref<BRXTextButton>& cancelButton() const { return cancelButton_; }
    /// Save.
    const Ref<BRXTextButton>& confirmButton() const { return confirmButton_; }
    const Ref<ORVScheduleDateTimeSelectorController>& dateTimeSelector() const { return dateTimeSelector_; }

private:
    void setupLayout();

    Ref<BRXLabel> titleLabel_;
    Ref<BRXLabel> sectionLabel_;
    Ref<BRXLabel> tooltipLabel_;
    Ref<BRXTextButton> cancelButton_;
    Ref<BRXTextButton> confirmButton_;
    Ref<ORVScheduleDateTimeSelectorController> dateTimeSelector_;
};

} // namespace orvane
