#pragma once

#include "platform/core/runloop/Clock.h"
#include "platform/layers/animation/CAMediaTimingFunction.h"

namespace orvane {

/// How wide the host's left sidebar is, and so what a preferences entry shows.
enum class LeftSidebarLayout {
    /// Nothing.
    none,
    /// The icon alone.
    small,
    /// The icon and the title.
    big,
};

/// A change of the sidebar's width that a screen asks for, and how it is to animate.
struct LeftSidebarLayoutUpdate {
    LeftSidebarLayout layout = LeftSidebarLayout::small;
    TimeInterval duration = 0;
    CAMediaTimingFunction function = CAMediaTimingFunction::standard();
};

} // namespace orvane
