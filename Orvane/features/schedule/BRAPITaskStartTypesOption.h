#pragma once

#include "host/BRAPI/BRAPITaskStartTypes.h"
#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"

namespace orvane {

/// A start type as a choice of a drop-down. Its name is looked up afresh on every read; selected days has none.
class BRAPITaskStartTypesOption final : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    explicit BRAPITaskStartTypesOption(BRAPITaskStartTypes startType) : startType_(startType) {}

    BRAPITaskStartTypes startType() const { return startType_; }

    /// The start type's number.
    Value value() const override;
    std::string name() const override;
    BRXAccessibilityIdentifier accessibilityId() const override;

private:
    BRAPITaskStartTypes startType_;
};

Ref<BRAPITaskStartTypesOption> dropdownOption(BRAPITaskStartTypes startType);

namespace taskStartTypes {

/// Those that the schedule editor offers: once, daily, weekly and monthly.
std::vector<BRAPITaskStartTypes> all();

} // namespace taskStartTypes
} // namespace orvane
