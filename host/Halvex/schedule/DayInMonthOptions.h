#pragma once

#include "host/BrenvaUIKit/pickers/BRXOptionSelectorWithStepperOptionProtocol.h"
#include "platform/core/Ref.h"

#include <vector>

namespace orvane {

/// A day of the month on which a task starts, as a stepper offers it.
class DayInMonthOptions final : public Object, public BRXOptionSelectorWithStepperOptionProtocol {
public:
    /// From 1 to 31.
    explicit DayInMonthOptions(int day);

    /// The days 1 to 31, in order.
    static std::vector<Ref<DayInMonthOptions>> all();

    int day() const { return day_; }
    /// The ordinal of the current locale, "21st".
    std::string name() const override;
    /// The same in every language.
    BRXAccessibilityIdentifier accessibilityId() const override;

private:
    int day_;
};

} // namespace orvane
