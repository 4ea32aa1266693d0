#pragma once

#include "Orvane/foundation/views/LayoutPriorities.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXLabel.h"

// The labels and buttons that views make their members from. The labels wrap rather than widen their window.

namespace orvane {

/// In the primary text colour.
Ref<BRXTextField> makeWrappingLabel(BRXBrandFont font, NSTextAlignment alignment);
/// In the secondary text colour.
Ref<BRXTextField> makeWrappingLabelWithStyle(BRXBrandFont style, NSTextAlignment alignment);
/// For a title with highlight tags.
Ref<BRXLabel> makeHighlightLabel(BRXBrandFont style);

/// With an empty title, and neither an identifier nor an action.
template <std::derived_from<BRXStackButton> Button>
Ref<Button> makeStackButton(BRXComponentType::Control::Style style, BRXComponentType::Control::Size size) {
    return make<Button>(BRXStackButton::Settings{.title = "", .style = style, .size = size});
}

} // namespace orvane
