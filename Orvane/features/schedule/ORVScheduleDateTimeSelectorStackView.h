#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"
#include "host/BRAPI/BRAPITaskStartTypes.h"
#include "host/BrenvaUIKit/pickers/BRXDatePickerTextField.h"
#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "host/BrenvaUIKit/pickers/BRXOptionSelectorWithStepper.h"
#include "host/BrenvaUIKit/pickers/BRXTimePickerTextField.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// The rows of the schedule editor side by side, each a control under its caption. Only the rows that the start type
/// needs are shown; a row is made when it is first shown and then kept. Only its controller uses it.
///
/// - Shows: the rows that the start type needs, each a control under its caption.
/// - States: which rows are shown.
/// - Keys: those of its controls.
/// - Accessibility: those of its controls.
/// - Reports: none of its own.
/// - Owner: `ORVScheduleDateTimeSelectorController`.
class ORVScheduleDateTimeSelectorStackView final : public NSStackView {
public:
    ORVScheduleDateTimeSelectorStackView(const std::vector<BRAPITaskStartTypes>& startTypeOptions,
                                         bool showsLabelTitles, CGFloat controlWidth);

    const Ref<BRXDropdownMenu> frequencyPicker = make<BRXDropdownMenu>();
    const Ref<BRXDropdownMenu> weekdaySelector = make<BRXDropdownMenu>();
    const Ref<BRXOptionSelectorWithStepper> monthDayPicker = make<BRXOptionSelectorWithStepper>();
    const Ref<BRXTimePickerTextField> startTimePicker = make<BRXTimePickerTextField>();
    const Ref<BRXDatePickerTextField> dateOfScanPicker = make<BRXDatePickerTextField>();

    /// Selected days has no rows: asking for them is a programming error.
    void updateVisibleRows(BRAPITaskStartTypes startType);

private:
    void makeSelectorControls(CGFloat controlWidth);
    Ref<NSStackView> makeRow(BRXFieldView& control, std::string title);

    /// The row in `stored`, made first if need be.
    NSStackView& row(Ref<NSStackView>& stored, BRXFieldView& control, const LocalizedText& title);

    Ref<NSStackView> frequencyPickerStack_;
    Ref<NSStackView> weekdaySelectorStack_;
    Ref<NSStackView> monthDayPickerStack_;
    Ref<NSStackView> startTimePickerStack_;
    Ref<NSStackView> dateOfScanPickerStack_;
    bool showsLabelTitles_;
};

} // namespace orvane
