/*
 * A text field that draws its own border, strong while it has the focus and the user navigates by
 * keyboard, quiet otherwise. The responder methods let NSTextField decide first and then pass the
 * result to showFocus().
 */
#include "examples/gallery/pages/platform/SampleField.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {

SampleField::SampleField() {
    setTextInsets({8, 10, 8, 10});
    layer()->setCornerRadius(8);
    showFocus(false);
}

bool SampleField::becomeFirstResponder() {
    const bool becomes = NSTextField::becomeFirstResponder();
    showFocus(becomes && window()->isNavigatingByKeyboard());
    return becomes;
}

bool SampleField::resignFirstResponder() {
    const bool resigns = NSTextField::resignFirstResponder();
    // A refused resignation leaves the focus here, so the strong border has to stay.
    showFocus(!resigns && window()->isNavigatingByKeyboard());
    return resigns;
}

void SampleField::focusMarkingDidChange() {
    showFocus(isFirstResponder() && window()->isNavigatingByKeyboard());
}

void SampleField::showFocus(bool shows) {
    layer()->setBorderWidth(shows ? 2 : 1);
    layer()->setBorderColor(shows ? brx::accent()
                                  : brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light));
}

} // namespace orvane::gallery
