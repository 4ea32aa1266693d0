#pragma once

#include "Orvane/screens/sidebar/LeftSidebarRequestorProtocol.h"

namespace orvane {

/// The host's sidebar itself, for the screens that speak to it.
class LeftSidebarProtocol {
public:
    virtual ~LeftSidebarProtocol() = default;

    virtual LeftSidebarLayout layout() const = 0;
    virtual void setLayout(LeftSidebarLayout layout) = 0;
    /// The screen whose wishes the sidebar follows.
    virtual LeftSidebarRequestorProtocol* requestor() const = 0;
    virtual void setRequestor(Weak<LeftSidebarRequestorProtocol> requestor) = 0;

    /// Animates to the width that the update asks for.
    virtual void updateLayout(const LeftSidebarLayoutUpdate& update) = 0;
    /// Asks every entry again whether it owns the current route.
    virtual void reloadItems() = 0;
    /// Selects the entry that owns the route. The default does nothing.
    virtual void select(const std::string& itemForRoute);
};

} // namespace orvane
