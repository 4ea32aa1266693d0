#pragma once

#include "Orvane/features/signin/ORVClosableSheetProtocol.h"
#include "Orvane/features/signin/ORVOpenBrowserSheet.h"
#include "Orvane/features/signin/ORVOpenIDKeyInputSheet.h"

namespace orvane {

/// The sign-in sheet: it owns the browser sign-in, hears it as its presenter, and shows the waiting page, or the key
/// page for good once the user asks for it. It ends with 1 after a completed sign-in and 0 on Cancel, exactly once.
///
/// - Shows: the waiting page, or the key page.
/// - States: waiting in the browser, or entering the key.
/// - Keys: those of its page.
/// - Accessibility: a sheet.
/// - Reports: the sign-in's end as return code 1 or 0, exactly once; its pages report.
/// - Owner: the window that presents it as a sheet.
class ORVOpenIDLoginSheetMyAccount final : public NSViewController,
                                           public ORVOpenIDLoginPresenting,
                                           public ORVClosableSheetProtocol {
public:
    /// The services must offer a custom-URL watcher and a login coordinator.
    ORVOpenIDLoginSheetMyAccount(SharedServicesProtocol& services, BRAPIVekOpenIDFlows flow, Reporting reporting);

    // Each passes to the pages that exist, the waiting one first.
    void loginSucceeded() override;
    void loginFailed() override;
    void showProgress(const std::string& text) override;

    ORVClosableSheetDelegateProtocol* closeDelegate() const override { return closeDelegate_.get(); }
    void setCloseDelegate(Weak<ORVClosableSheetDelegateProtocol> delegate) override {
        closeDelegate_ = std::move(delegate);
    }

    /// For the waiting page's link: the key page takes its place.
    void switchToKeyInput();
    /// For the pages. Only the first call counts; Cancel abandons the sign-in.
    void endSheet(ModalResponse returnCode);

protected:
    void loadView() override;
    void viewDidAppear() override;

private:
    Ref<ORVOpenIDLoginOperator> operator_;
    Reporting reporting_;
    BRAPIVekOpenIDFlows flow_;
    Weak<ORVOpenBrowserSheet> waitController_;
    Weak<ORVOpenIDKeyInputSheet> entryController_;
    Weak<ORVClosableSheetDelegateProtocol> closeDelegate_;
    bool succeeded_ = false;
    bool ended_ = false;
};

} // namespace orvane
