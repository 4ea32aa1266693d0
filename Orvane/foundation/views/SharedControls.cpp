/*
 * Builds labels through ORVViewFactory so that views share the same text styles. The two wrapping
 * labels differ only in the opacity of their text, while the highlight label gives just a font and
 * a base colour and leaves the rest of its style at the defaults.
 */
#include "Orvane/foundation/views/SharedControls.h"

#include "Orvane/foundation/views/ORVViewFactory.h"

namespace orvane {

Ref<BRXTextField> makeWrappingLabel(BRXBrandFont font, NSTextAlignment alignment) {
    return ORVViewFactory::CreateLabel({font, BRXThemeColorBase::background, alignment, BRXThemeColorOpacity::primary},
                                       NSLineBreakMode::byWordWrapping);
}

Ref<BRXTextField> makeWrappingLabelWithStyle(BRXBrandFont style, NSTextAlignment alignment) {
    return ORVViewFactory::CreateLabel(
        {style, BRXThemeColorBase::background, alignment, BRXThemeColorOpacity::secondary},
        NSLineBreakMode::byWordWrapping);
}

Ref<BRXLabel> makeHighlightLabel(BRXBrandFont style) {
    return ORVViewFactory::CreateLabelBR(std::nullopt, {style, BRXThemeColorBase::background});
}

} // namespace orvane
