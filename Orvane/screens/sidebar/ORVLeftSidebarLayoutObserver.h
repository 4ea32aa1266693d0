#pragma once

#include "Orvane/screens/sidebar/LeftSidebarLayout.h"

namespace orvane {

/// Is told of a change of the sidebar's width, for the host to adopt.
class ORVLeftSidebarLayoutObserver {
public:
    virtual void leftSidebarLayoutDidChange(LeftSidebarLayout layout) = 0;

protected:
    ~ORVLeftSidebarLayoutObserver() = default;
};

} // namespace orvane
