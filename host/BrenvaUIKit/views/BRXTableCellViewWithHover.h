#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// A row of a list that follows the pointer: a subclass shows the hover in `stateDidChange`.
class BRXTableCellViewWithHover : public NSView {
public:
    enum class States { normal, hovered };

    explicit BRXTableCellViewWithHover(const CGRect& frame = {});

    States state() const { return state_; }

    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;

protected:
    /// Called once a change, after `state` has taken the new value. The base does nothing.
    virtual void stateDidChange(States newValue);

private:
    void setState(States state);

    States state_ = States::normal;
};

} // namespace orvane
