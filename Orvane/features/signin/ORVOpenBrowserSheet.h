#pragma once

#include "Orvane/features/signin/ORVOpenIDLoginPage.h"
#include "Orvane/features/signin/OpenIDBrowserView.h"

namespace orvane {

/// The page of the sign-in sheet for while the user signs in in the browser, with a link to the key page.
class ORVOpenBrowserSheet final : public ORVOpenIDLoginPage {
public:
    ORVOpenBrowserSheet(Ref<ORVOpenIDLoginOperator> loginOperator, Reporting reporting);

protected:
    void loadView() override;
    RVOActivityStackView& activityView() override;
};

} // namespace orvane
