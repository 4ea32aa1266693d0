#pragma once

#include "Orvane/features/signin/ORVOpenIDLoginPage.h"
#include "Orvane/features/signin/OpenIDKeyInputView.h"

namespace orvane {

/// The page of the sign-in sheet where the user pastes the sign-in key. Continue may be pressed again after a failure.
///
/// - Shows: an `OpenIDKeyInputView`.
/// - States: the key being checked, or failed; its line of progress.
/// - Keys: those of its field and buttons.
/// - Accessibility: that of its view.
/// - Reports: its appearance, Continue and Cancel through `Reporting`.
/// - Owner: the sign-in sheet, once the user asks for the key page.
class ORVOpenIDKeyInputSheet final : public ORVOpenIDLoginPage {
public:
    ORVOpenIDKeyInputSheet(Ref<ORVOpenIDLoginOperator> loginOperator, Reporting reporting);

protected:
    void loadView() override;
    RVOActivityStackView& activityView() override;

private:
    OpenIDKeyInputView& keyView();
    void continueWithKey(BRXStatefulView& button);
};

} // namespace orvane
