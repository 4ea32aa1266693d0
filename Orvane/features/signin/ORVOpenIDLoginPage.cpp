/*
 * Shows the stages and the outcome of the sign-in on the page's line of progress, and leaves
 * closing the sheet to the parent container. A success closes it only after the mark has been
 * drawn, Cancel at once, and a failure leaves it open.
 */
#include "Orvane/features/signin/ORVOpenIDLoginPage.h"

#include "Orvane/features/signin/ORVOpenIDLoginSheetMyAccount.h"
#include "Orvane/foundation/texts/AccountLoginTexts.h"

namespace orvane {

ORVOpenIDLoginPage::ORVOpenIDLoginPage(Ref<ORVOpenIDLoginOperator> loginOperator, Reporting reporting)
    : operator_(std::move(loginOperator)), reporting_(std::move(reporting)) {}

ORVOpenIDLoginSheetMyAccount* ORVOpenIDLoginPage::container() const {
    // Looked up at each call, so it is null before the page is added to the container and after it
    // is removed.
    return dynamic_cast<ORVOpenIDLoginSheetMyAccount*>(parent());
}

void ORVOpenIDLoginPage::loginSucceeded() {
    // The container, not the page, ends the sheet: the page may be gone by the time the mark has been drawn.
    const Weak<ORVOpenIDLoginSheetMyAccount> sheet = container();
    activityView().showSuccess(AccountLoginTexts::LoginSucceeded(), [sheet] {
        if (const auto held = sheet.lock())
            held->endSheet(NSModalResponse::OK);
    });
}

void ORVOpenIDLoginPage::loginFailed() {
    activityView().showError(AccountLoginTexts::LoginFailed(), nullptr);
}

void ORVOpenIDLoginPage::showProgress(const std::string& text) {
    activityView().startActivity(text);
}

void ORVOpenIDLoginPage::cancel(BRXStatefulView& button) {
    reporting_.reportButtonClick(button);
    // A page without a container has nothing to close, and then only the click is reported. The
    // reference keeps the container alive while it ends the sheet.
    if (const auto sheet = Ref<ORVOpenIDLoginSheetMyAccount>(container()))
        sheet->endSheet(NSModalResponse::cancel);
}

void ORVOpenIDLoginPage::viewDidAppear() {
    NSViewController::viewDidAppear();
    reporting_.reportScreenView();
}

} // namespace orvane
