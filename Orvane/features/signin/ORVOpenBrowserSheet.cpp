/*
 * Builds the page that waits while the user signs in in the browser, and offers a way over to
 * entering a key. `loadView` fills a fresh view and connects its controls: Cancel goes to the
 * page's `cancel`, and the link asks the enclosing sheet to change pages. Progress is shown in the
 * line that `activityView` returns.
 */
#include "Orvane/features/signin/ORVOpenBrowserSheet.h"

#include "Orvane/features/signin/ORVOpenIDLoginSheetMyAccount.h"
#include "Orvane/foundation/ThisBundle.h"
#include "Orvane/foundation/texts/AccountLoginTexts.h"
#include "host/BrenvaUIKit/images/BRXResourceManager.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {

ORVOpenBrowserSheet::ORVOpenBrowserSheet(Ref<ORVOpenIDLoginOperator> loginOperator, Reporting reporting)
    : ORVOpenIDLoginPage(std::move(loginOperator), std::move(reporting)) {}

void ORVOpenBrowserSheet::loadView() {
    const auto view = make<OpenIDBrowserView>();
    view->setAccessibilityIdentifier(reporting_.routeInfo().route);
    view->titleField->setStringValue(AccountLoginTexts::waitingForBrowserSigninTitle());
    view->subtitleField->setStringValue(AccountLoginTexts::waitingForBrowserSigninSubtitle());
    view->enterKeyHeader->setStringValue(AccountLoginTexts::enterKeyPromptPart1());
    view->enterKeyLink->setStringValue(AccountLoginTexts::enterKeyPromptPart2());
    view->imageView->setImage(BRXResourceManager::sharedManager().image("illu_s_063", ThisBundle()));
    view->cancelButton->actionBlock = weakly(this, &ORVOpenBrowserSheet::cancel);
    view->enterKeyLink->clickCallback = weakly(this, [this](BRXStatefullTextField& link) {
        reporting_.reportButtonClick(link);
        // The page can't switch by itself, so it looks for the sign-in sheet in its container. If
        // the container is missing or of another type, the click is reported and nothing else
        // happens.
        if (const auto sheet = Ref<ORVOpenIDLoginSheetMyAccount>(container()))
            sheet->switchToKeyInput();
    });
    view->enterKeyLink->setAccessibilityIdentifier(
        accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::enterKey,
                                         accessibilityIdentifiers::Role::button)
            .rawValue);
    setView(view);
}

RVOActivityStackView& ORVOpenBrowserSheet::activityView() {
    // The unchecked cast holds because `loadView` installs an `OpenIDBrowserView`; change the two
    // together.
    return *static_cast<OpenIDBrowserView&>(*view()).activityView;
}

} // namespace orvane
