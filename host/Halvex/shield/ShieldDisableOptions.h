#pragma once

#include "platform/core/Object.h"
#include "platform/core/dates/Date.h"

#include <optional>

namespace orvane {

/// How long the protection service is to keep a shield off: what the host sends it.
class ShieldDisableOptions final : public Object {
public:
    /// Until the person turns it on again (0), until the computer restarts (1), or until `untilTime` (3).
    ShieldDisableOptions(int kind, std::optional<Date> untilTime) : kind_(kind), untilTime_(untilTime) {}

    int kind() const { return kind_; }
    const std::optional<Date>& untilTime() const { return untilTime_; }

private:
    int kind_;
    std::optional<Date> untilTime_;
};

} // namespace orvane
