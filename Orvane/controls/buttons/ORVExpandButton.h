#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"

namespace orvane {

/// A square button of 24 points with only an arrow, down while what it controls is collapsed and up while it is
/// expanded. Its owner gives it its action, and tells it the state, which also names it for a screen reader.
class ORVExpandButton final : public BRXStackButton {
public:
    ORVExpandButton();

    void setExpanded(bool expanded);

private:
    Ref<BRXAccessoriesArrowView> accessoryArrow_ = make<BRXAccessoriesArrowView>();
};

} // namespace orvane
