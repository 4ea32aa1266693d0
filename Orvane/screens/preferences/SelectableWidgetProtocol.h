#pragma once

#include "Orvane/screens/sidebar/LeftSidebarLayout.h"

#include <string>

namespace orvane {

/// A sidebar entry that can be the current one.
class SelectableWidgetProtocol {
public:
    /// Whether the entry owns the route. It selects or deselects itself to match.
    virtual bool checkOwnershipAndActivate(const std::string& route) = 0;
    virtual void updateLayout(LeftSidebarLayout layout) = 0;

protected:
    ~SelectableWidgetProtocol() = default;
};

} // namespace orvane
