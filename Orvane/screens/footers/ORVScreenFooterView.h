#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// What the screen footers share: a bar 96 points high with a line along its top, which can be collapsed.
class ORVScreenFooterView : public BRXFillView {
public:
    /// Height 0 and hidden.
    void hide();
    /// Height 96 and visible, as a new footer is.
    void show();

protected:
    using BRXFillView::BRXFillView;

    /// Adds the line and returns the height constraint, for the subclass to activate with its own.
    Ref<NSLayoutConstraint> addSeparatorAndHeight();

private:
    Ref<NSLayoutConstraint> heightConstraint_;
};

} // namespace orvane
