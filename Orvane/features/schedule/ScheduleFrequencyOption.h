#pragma once

#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"
#include "host/Halvex/schedule/ScheduleFrequency.h"

namespace orvane {

/// A frequency of the host's own as a choice of a menu that names it elsewhere: every option has the empty name and
/// the same empty value, and only its identifier tells it apart.
class ScheduleFrequencyOption final : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    explicit ScheduleFrequencyOption(ScheduleFrequency frequency) : frequency_(frequency) {}

    ScheduleFrequency frequency() const { return frequency_; }

    Value value() const override { return std::string(); }
    std::string name() const override { return {}; }
    BRXAccessibilityIdentifier accessibilityId() const override;

private:
    ScheduleFrequency frequency_;
};

Ref<ScheduleFrequencyOption> dropdownOption(ScheduleFrequency frequency);

} // namespace orvane
