/*
 * Runs the sign-in from the sheet's appearance to its end. Appearing starts the operator with this
 * container as presenter, and what the operator tells goes on to the page that is held. Both pages
 * get the same operator, so changing the page does not restart the sign-in. A page closes the
 * sheet through endSheet.
 */
#include "Orvane/features/signin/ORVOpenIDLoginSheetMyAccount.h"

#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane {

ORVOpenIDLoginSheetMyAccount::ORVOpenIDLoginSheetMyAccount(SharedServicesProtocol& services, BRAPIVekOpenIDFlows flow,
                                                           Reporting reporting)
    : operator_(make<ORVOpenIDLoginOperator>(services)), reporting_(std::move(reporting)), flow_(flow) {}

void ORVOpenIDLoginSheetMyAccount::loadView() {
    const auto view = make<NSView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    setView(view);
    const auto page = make<ORVOpenBrowserSheet>(operator_, reporting_.appended("wait"));
    addChild(page);
    emplaceContentView(*view, page->view(), true);
    // Held weakly, as the page lives on as a child of this controller.
    waitController_ = page;
}

void ORVOpenIDLoginSheetMyAccount::viewDidAppear() {
    NSViewController::viewDidAppear();
    operator_->openLogin(this, flow_);
}

void ORVOpenIDLoginSheetMyAccount::switchToKeyInput() {
    // The key page stays once it is shown, so a second call would lay another one over it.
    if (entryController_)
        return;
    const auto page = make<ORVOpenIDKeyInputSheet>(operator_, reporting_);
    addChild(page);
    emplaceContentView(*view(), page->view(), true);
    NSLayoutConstraint::activate({view()->heightAnchor() <= 360});
    entryController_ = page;
    if (const auto waiting = waitController_.lock())
        waiting->removeFromParent();
    // Cleared by hand: the weak reference would still lock while anything else holds the old page,
    // which would then go on hearing the sign-in.
    waitController_ = nullptr;
    // A sign-in that has just completed ends the sheet from the new page, once its mark has been drawn.
    if (succeeded_)
        page->loginSucceeded();
}

void ORVOpenIDLoginSheetMyAccount::endSheet(ModalResponse returnCode) {
    if (ended_)
        return;
    // Set before the calls below, so that a call back into this method finds the sheet ended.
    ended_ = true;
    if (returnCode != NSModalResponse::OK)
        operator_->cancel();
    // A delegate, if there is one, does the closing alone; otherwise the sheet dismisses itself.
    if (const auto delegate = closeDelegate_.lock())
        delegate->closeSheet(returnCode);
    else
        brxDismissSelfAsSheet(*this, returnCode);
}

void ORVOpenIDLoginSheetMyAccount::loginSucceeded() {
    succeeded_ = true;
    if (const auto page = waitController_.lock())
        page->loginSucceeded();
    if (const auto page = entryController_.lock())
        page->loginSucceeded();
}

void ORVOpenIDLoginSheetMyAccount::loginFailed() {
    if (const auto page = waitController_.lock())
        page->loginFailed();
    if (const auto page = entryController_.lock())
        page->loginFailed();
}

void ORVOpenIDLoginSheetMyAccount::showProgress(const std::string& text) {
    if (const auto page = waitController_.lock())
        page->showProgress(text);
    if (const auto page = entryController_.lock())
        page->showProgress(text);
}

} // namespace orvane
