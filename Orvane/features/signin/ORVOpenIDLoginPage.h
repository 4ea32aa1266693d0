#pragma once

#include "Orvane/controls/status/RVOActivityStackView.h"
#include "Orvane/features/signin/ORVOpenIDLoginOperator.h"
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSViewController.h"

namespace orvane {

class ORVOpenIDLoginSheetMyAccount;

/// What the two pages of the sign-in sheet share: the operator, the reporting, the line of progress that shows the
/// outcome, and Cancel. A page is a child of the sheet's container, which closes the sheet.
///
/// - Shows: its page.
/// - States: those of its line of progress.
/// - Keys: those of its controls.
/// - Accessibility: those of its page.
/// - Reports: its page's appearance and Cancel through `Reporting`.
/// - Owner: the sign-in sheet's container.
class ORVOpenIDLoginPage : public NSViewController, public ORVOpenIDLoginPresenting {
public:
    /// The success mark, and the sheet closes with 1 once it has been drawn.
    void loginSucceeded() override;
    /// The error mark; the page stays.
    void loginFailed() override;
    void showProgress(const std::string& text) override;

protected:
    ORVOpenIDLoginPage(Ref<ORVOpenIDLoginOperator> loginOperator, Reporting reporting);

    virtual RVOActivityStackView& activityView() = 0;
    /// The sheet's container, which is the page's parent.
    ORVOpenIDLoginSheetMyAccount* container() const;
    /// Reports the click and closes the sheet with 0.
    void cancel(BRXStatefulView& button);

    void viewDidAppear() override;

    const Ref<ORVOpenIDLoginOperator> operator_;
    const Reporting reporting_;
};

} // namespace orvane
