#pragma once

#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "platform/core/dates/NSDateComponentsFormatter.h"

namespace orvane {

/// The times of a day in steps of a quarter of an hour, in a drop-down. It is noon at first.
///
/// - Shows: the chosen time in a drop-down, and the list of times while it is open.
/// - States: closed or open; one time chosen.
/// - Keys: those of the kit's drop-down.
/// - Accessibility: the drop-down's; each time is an option with an identifier of its text.
/// - Reports: none of its own; its owner reads the choice.
/// - Owner: the form that places its drop-down.
class RVOTimePicker final : public Object {
public:
    RVOTimePicker();

    /// To be placed in a form.
    const Ref<BRXDropdownMenu>& menu() const { return menu_; }

    /// In seconds since midnight.
    TimeInterval selectedTime() const;
    /// Rounds down to the quarter of an hour, within the day.
    void setSelectedTime(TimeInterval time) { selectTime(time); }

private:
    void selectTime(TimeInterval time);

    const Ref<BRXDropdownMenu> menu_ = make<BRXDropdownMenu>();
    const std::shared_ptr<const NSDateComponentsFormatter> dateFormatter_;
    const TimeInterval day_ = 86400;
    const TimeInterval step_ = 900;
};

} // namespace orvane
