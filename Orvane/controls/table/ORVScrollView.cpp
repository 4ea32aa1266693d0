#include "Orvane/controls/table/ORVScrollView.h"

namespace orvane {

bool ORVScrollView::scrollWheel(const NSEvent& event) {
    if (!disableScrolling_)
        return NSScrollView::scrollWheel(event);
    // Up the chain, as far as someone takes it.
    for (NSResponder* next = event.scrollingDeltaY != 0 ? nextResponder() : nullptr; next;
         next = next->nextResponder()) {
        if (next->scrollWheel(event))
            break;
    }
    return true;
}

} // namespace orvane
