/*
 * Makes the labels and buttons for both sign-in pages, so a change here shows on both.
 */
#include "Orvane/features/signin/SignInControls.h"

#include "Orvane/foundation/views/SharedControls.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane {

Ref<BRXTextField> signInControls::makeLabel(BRXBrandFont font) {
    return makeWrappingLabel(font, NSTextAlignment::center);
}

Ref<BRXTextButton> signInControls::makeButton(const std::string& title, BRXComponentType::Control::Style style,
                                              std::string_view action) {
    // The capitals are made once, from the title passed in, so callers give the ordinary localized
    // text. The accessibility identifier joins the action with the button role.
    return make<BRXTextButton>(BRXTextButton::Settings{
        .title = localizedUppercase(title),
        .style = style,
        .size = BRXComponentType::Control::Size::large,
        .accessibilityId = accessibilityIdentifiers::action(action, accessibilityIdentifiers::Role::button),
    });
}

} // namespace orvane
