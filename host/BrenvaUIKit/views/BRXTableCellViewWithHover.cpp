/*
 * The pointer's entering and leaving become a state of two values, and `setState` is the one place
 * where it changes.
 */
#include "host/BrenvaUIKit/views/BRXTableCellViewWithHover.h"

namespace orvane {

BRXTableCellViewWithHover::BRXTableCellViewWithHover(const CGRect& frame) : NSView(frame) {
    // Without a rectangle the area follows the view's size.
    addTrackingArea({});
}

void BRXTableCellViewWithHover::mouseEntered(const NSEvent& event) {
    NSView::mouseEntered(event);
    setState(States::hovered);
}

void BRXTableCellViewWithHover::mouseExited(const NSEvent& event) {
    NSView::mouseExited(event);
    setState(States::normal);
}

void BRXTableCellViewWithHover::stateDidChange(States) {}

void BRXTableCellViewWithHover::setState(States state) {
    // A second entry without an exit between them stops here, so a subclass isn't told of a change
    // that didn't happen.
    if (state == state_)
        return;
    state_ = state;
    stateDidChange(state);
}

} // namespace orvane
