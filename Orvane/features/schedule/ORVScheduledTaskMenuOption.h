#pragma once

#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"

#include <any>

namespace orvane {

/// A choice of the menu of a scheduled task's row. Two options are equal when their titles are, whatever the payload.
class ORVScheduledTaskMenuOption final : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    enum class Case { header, run, cancel, edit, remove, showProgress, lastResult };

    explicit ORVScheduledTaskMenuOption(Case kind);
    /// The host's last scan result, which only the host reads.
    static Ref<ORVScheduledTaskMenuOption> lastResult(std::any payload);

    Case kind() const { return case_; }
    const std::any& payload() const { return payload_; }

    BRXDropdownMenuOptionsTypes type() const override;
    /// The hash of the title.
    Value value() const override;
    std::string name() const override;
    /// Those of running and showing the scan follow the language.
    BRXAccessibilityIdentifier accessibilityId() const override;

    bool operator==(const ORVScheduledTaskMenuOption& other) const { return value() == other.value(); }

private:
    Case case_;
    std::any payload_;
};

} // namespace orvane
