#pragma once

#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "platform/core/dates/NSDateComponentsFormatter.h"

namespace orvane {

/// The times of a day in steps of a quarter of an hour, in a drop-down. It is noon at first.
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
