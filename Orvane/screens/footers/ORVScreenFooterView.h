#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// What the screen footers share: a bar 96 points high with a line along its top, which can be collapsed.
///
/// - Shows: the bar and its line.
/// - States: collapsed or not.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen view that shows it.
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
