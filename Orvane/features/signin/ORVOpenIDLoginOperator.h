#pragma once

#include "Orvane/features/signin/ORVOpenIDLoginPresenting.h"
#include "host/BRAPI/BRAPIVekOpenIDFlows.h"
#include "host/Halvex/login/CustomURLWatching.h"
#include "host/Halvex/login/LoginCoordinator.h"
#include "host/Halvex/services/SharedServicesProtocol.h"

namespace orvane {

/// Signs the user in to their account through the default browser. It asks the host's coordinator for the login page,
/// opens it, and hands the browser's return to the application, or the sign-in key that the user pastes, back to the
/// coordinator with the security context of the request. The presenter hears each stage and the outcome.
///
/// After a success the attempt is over: its context is dropped, and what arrives later is ignored. After a failure the
/// context stays, so that the user may try the key again. Neither the key, the callback nor the context is ever
/// written to a log or a report. Main thread only.
class ORVOpenIDLoginOperator final : public Object {
public:
    static constexpr std::string_view clientIdentifier = "quorl-vpn-mac";
    static constexpr std::string_view redirectURI = "plexavo://openid";

    /// The services must offer a custom-URL watcher and a login coordinator.
    explicit ORVOpenIDLoginOperator(SharedServicesProtocol& withServices);
    ~ORVOpenIDLoginOperator() override;

    /// Each of these makes the presenter the one that hears what follows.
    void openLogin(Weak<ORVOpenIDLoginPresenting> withPresenter, BRAPIVekOpenIDFlows flow);
    /// The same, with the page opened at account creation.
    void openCreateAccount(Weak<ORVOpenIDLoginPresenting> withPresenter, BRAPIVekOpenIDFlows flow);
    /// The key is the callback address as text, perhaps with space around it. One that is no address is ignored.
    void handleLoginCode(Weak<ORVOpenIDLoginPresenting> with, std::string_view code);
    /// For the key page, with the key already read as an address. It keeps the presenter.
    void handleLoginCallback(const std::optional<URL>& url);
    /// Abandons the attempt: the browser's return and the outcomes still on their way are ignored.
    void cancel();

private:
    void startLogin(Weak<ORVOpenIDLoginPresenting> presenter, BRAPIVekOpenIDFlows flow, bool createAccount);
    void openLoginInBrowser(const Result<LoginAddress>& result, bool createAccount, unsigned attempt);
    void browserFailed(unsigned attempt);
    void callbackArrived(const std::optional<URL>& url);
    void loginCompleted(const Result<>& result, unsigned attempt);

    Ref<LoginCoordinator> loginCoordinator_;
    Ref<CustomURLWatching> customURLWatcher_;
    Weak<ORVOpenIDLoginPresenting> presenter_;
    Disposable accountLoginDisposable_;
    std::optional<std::any> securityContext_;
    /// Tells the answers of an abandoned attempt from those of the current one.
    unsigned attempt_ = 0;
};

} // namespace orvane
