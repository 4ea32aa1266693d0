#include "Orvane/controls/table/ORVScrollView.h"

namespace orvane {

bool ORVScrollView::scrollWheel(const NSEvent& event) {
    if (!disableScrolling_)
        return NSScrollView::scrollWheel(event);
    if (event.scrollingDeltaY != 0) {
        if (NSResponder* next = nextResponder())
            next->scrollWheel(event);
    }
    return true;
}

} // namespace orvane
