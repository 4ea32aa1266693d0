/*
 * Builds the page where a sign-in key is pasted and passes that key to the operator as a URL. From
 * there it takes the same path, `handleLoginCallback`, as a return from the browser.
 */
#include "Orvane/features/signin/ORVOpenIDKeyInputSheet.h"

#include "Orvane/foundation/texts/AccountLoginTexts.h"
#include "platform/core/text/Strings.h"

namespace orvane {

ORVOpenIDKeyInputSheet::ORVOpenIDKeyInputSheet(Ref<ORVOpenIDLoginOperator> loginOperator, Reporting reporting)
    : ORVOpenIDLoginPage(std::move(loginOperator), std::move(reporting)) {}

void ORVOpenIDKeyInputSheet::loadView() {
    const auto view = make<OpenIDKeyInputView>();
    view->setAccessibilityIdentifier(reporting_.routeInfo().route);
    view->titleField->setStringValue(AccountLoginTexts::enterBrowserKeyTitle());
    view->subtitleField->setStringValue(AccountLoginTexts::enterBrowserKeySubtitle());
    view->inputField->setName(AccountLoginTexts::enterBrowserKeyInputName());
    view->continueButton->actionBlock = weakly(this, &ORVOpenIDKeyInputSheet::continueWithKey);
    view->cancelButton->actionBlock = weakly(this, &ORVOpenIDKeyInputSheet::cancel);
    setView(view);
}

OpenIDKeyInputView& ORVOpenIDKeyInputSheet::keyView() {
    // Relies on `loadView` having set this very type, as the cast isn't checked.
    return static_cast<OpenIDKeyInputView&>(*view());
}

RVOActivityStackView& ORVOpenIDKeyInputSheet::activityView() {
    return *keyView().activityView;
}

// Trimming drops blanks picked up around the key in pasting. Text that yields no URL leaves the
// page as it is, and the operator ignores a key while it holds no security context, as after a
// cancel.
void ORVOpenIDKeyInputSheet::continueWithKey(BRXStatefulView& button) {
    reporting_.reportButtonClick(button);
    // The key goes nowhere but to the operator: it is as good as a password until it has been used.
    if (const auto url = URL::fromString(trimmed(keyView().inputField->stringValue())))
        operator_->handleLoginCallback(url);
}

} // namespace orvane
