#pragma once

#include "Orvane/features/signin/ORVOpenIDLoginPage.h"
#include "Orvane/features/signin/OpenIDBrowserView.h"

namespace orvane {

/// The page of the sign-in sheet for while the user signs in in the browser, with a link to the key page.
///
/// - Shows: an `OpenIDBrowserView`.
/// - States: waiting for the browser; its line of progress.
/// - Keys: those of its link and Cancel.
/// - Accessibility: that of its view; the link carries its identifier.
/// - Reports: its appearance, the link and Cancel through `Reporting`.
/// - Owner: the sign-in sheet, which shows it first.
class ORVOpenBrowserSheet final : public ORVOpenIDLoginPage {
public:
    ORVOpenBrowserSheet(Ref<ORVOpenIDLoginOperator> loginOperator, Reporting reporting);

protected:
    void loadView() override;
    RVOActivityStackView& activityView() override;
};

} // namespace orvane
