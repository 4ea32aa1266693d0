#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"

namespace orvane {

/// A square button of 24 points with only an arrow, down while what it controls is collapsed and up while it is
/// expanded. Its owner gives it its action, and tells it the state, which also names it for a screen reader.
///
/// - Shows: an arrow, down or up.
/// - States: collapsed or expanded, as its owner says; hover, pressed and disabled as for any kit button.
/// - Keys: Space, and Return where the window has no default button, press it.
/// - Accessibility: a button named "Expand" or "Collapse", with an identifier to match.
/// - Reports: none of its own; its owner's action reports.
/// - Owner: the view whose content it opens and closes.
class ORVExpandButton final : public BRXStackButton {
public:
    ORVExpandButton();

    void setExpanded(bool expanded);

private:
    Ref<BRXAccessoriesArrowView> accessoryArrow_ = make<BRXAccessoriesArrowView>();
};

} // namespace orvane
