/*
 * Gives the action bars one look for their ground, description, hint and skip link. Apart from the
 * label it makes, it works on views the caller owns and keeps nothing itself.
 */
#include "Orvane/screens/bars/BarParts.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/SharedControls.h"

namespace orvane::barParts {

void styleBackground(BRXFillView& bar) {
    bar.style().apply({.background = brx::background()});
}

Ref<BRXTextField> makeDescriptionLabel() {
    return makeWrappingLabel(BRXBrandFont::h4, NSTextAlignment::center);
}

// The text is set before the highlighting, which works on the label's content. The two styles
// differ in font alone.
void showPressEscHint(NSTextField& label) {
    label.setStringValue(SharedTexts::PressEscToDeselectAll());
    const auto quiet = [](BRXBrandFont font) {
        return BRXFontSettings(font, BRXThemeColorBase::background, NSTextAlignment::center,
                               BRXThemeColorOpacity::secondary);
    };
    hightlightStyle(label, quiet(BRXBrandFont::h4), quiet(BRXBrandFont::body1));
}

void showSkipForNowLink(BRXStatefullTextField& label, const BRXAccessibilityIdentifier& identifier,
                        std::function<void(BRXStatefullTextField&)> action) {
    label.setStringValue(SharedTexts::SkipForNow());
    label.setAccessibilityIdentifier(identifier.rawValue);
    // The callback owns the action, so it lives until the label's callback is replaced. Calling an
    // empty std::function would throw, hence the check.
    label.clickCallback = [action = std::move(action)](BRXStatefullTextField& sender) {
        if (action)
            action(sender);
    };
}

} // namespace orvane::barParts
