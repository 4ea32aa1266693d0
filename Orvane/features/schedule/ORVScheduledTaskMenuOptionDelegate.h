#pragma once

#include "Orvane/features/schedule/ORVScheduledTaskMenuOption.h"

namespace orvane {

/// Whoever offers and acts on the menu of a scheduled task's row. The host implements it and holds it weakly.
class ORVScheduledTaskMenuOptionDelegate {
public:
    /// What the row offers now, such as cancelling a scan only while it runs.
    virtual std::vector<Ref<ORVScheduledTaskMenuOption>> menuOptions() const = 0;
    virtual void didChoose(const ORVScheduledTaskMenuOption& option) = 0;

protected:
    ~ORVScheduledTaskMenuOptionDelegate() = default;
};

} // namespace orvane
