#pragma once

#include "platform/core/runloop/Clock.h"
#include "platform/views/NSView.h"

namespace orvane {

/// Says what is in a tooltip.
class BRXTooltipCreator {
public:
    /// Runs each time the tooltip shows. The view brings its own margins.
    virtual Ref<NSView> makeTooltipContent() const = 0;
    /// For a screen reader.
    virtual std::string tooltipText() const = 0;

protected:
    virtual ~BRXTooltipCreator() = default;
};

/// Says when and where a tooltip shows.
struct BRXTooltipDisplayContext {
    /// How long the pointer or the focus has to rest on the view.
    TimeInterval delay = 0.5;
    bool showBelow = true;
    bool showOnDisabledView = false;
};

} // namespace orvane
