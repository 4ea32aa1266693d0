#include "Orvane/features/signin/ORVOpenIDLoginOperator.h"

#include "Orvane/foundation/texts/AccountLoginTexts.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/files/NSWorkspace.h"
#include "platform/core/files/URLComponents.h"
#include "platform/core/text/Strings.h"

#include <algorithm>

namespace orvane {
namespace {

/// Schemes and hosts are the same in any case. They are plain ASCII.
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char character) {
        return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
    });
    return text;
}

bool isWebAddress(const URL& url) {
    const std::string scheme = lowercased(url.scheme());
    return scheme == "http" || scheme == "https";
}

/// The login page with account creation asked for in front of its own query, which stays as it was.
URL withSignUp(const URL& url) {
    URLComponents components(url);
    const std::string_view signUp = "action=sign-up";
    components.percentEncodedQuery = components.percentEncodedQuery && !components.percentEncodedQuery->empty()
                                         ? std::string(signUp) + "&" + *components.percentEncodedQuery
                                         : std::string(signUp);
    return components.url().value_or(url);
}

/// Whether the address is the redirection of the sign-in: its scheme and host, without regard to case.
bool isRedirection(const URL& url) {
    const URLComponents expected(*URL::fromString(ORVOpenIDLoginOperator::redirectURI)), actual(url);
    const auto host = [](const URLComponents& components) {
        std::string authority = lowercased(components.authority.value_or(""));
        if (const auto at = authority.rfind('@'); at != std::string::npos)
            authority.erase(0, at + 1);
        return authority.substr(0, authority.find(':'));
    };
    return lowercased(actual.scheme.value_or("")) == lowercased(expected.scheme.value_or("")) &&
           host(actual) == host(expected);
}

} // namespace

ORVOpenIDLoginOperator::ORVOpenIDLoginOperator(SharedServicesProtocol& withServices)
    : loginCoordinator_(withServices.makeLoginCoordinator()), customURLWatcher_(withServices.customURLWatcher()) {
    if (!customURLWatcher_)
        fatalError("The host offers no custom-URL watcher");
    if (!loginCoordinator_)
        fatalError("The host offers no login coordinator");
}

ORVOpenIDLoginOperator::~ORVOpenIDLoginOperator() = default;

void ORVOpenIDLoginOperator::openLogin(Weak<ORVOpenIDLoginPresenting> withPresenter, BRAPIVekOpenIDFlows flow) {
    startLogin(std::move(withPresenter), flow, false);
}

void ORVOpenIDLoginOperator::openCreateAccount(Weak<ORVOpenIDLoginPresenting> withPresenter, BRAPIVekOpenIDFlows flow) {
    startLogin(std::move(withPresenter), flow, true);
}

void ORVOpenIDLoginOperator::startLogin(Weak<ORVOpenIDLoginPresenting> presenter, BRAPIVekOpenIDFlows flow,
                                        bool createAccount) {
    presenter_ = std::move(presenter);
    const unsigned attempt = ++attempt_;
    if (const auto current = presenter_.lock())
        current->showProgress(AccountLoginTexts::waitingForBrowserSigninAction());
    accountLoginDisposable_.dispose();
    accountLoginDisposable_ = customURLWatcher_->url().observe(ObserverRegistrationOptions::none,
                                                               weakly(this, &ORVOpenIDLoginOperator::callbackArrived));
    loginCoordinator_->loginAddress(clientIdentifier, redirectURI, flow)
        ->onCompletion(DispatchQueue::main(), weakly(this, [this, createAccount, attempt](const auto& result) {
                           openLoginInBrowser(result, createAccount, attempt);
                       }));
}

void ORVOpenIDLoginOperator::openLoginInBrowser(const Result<LoginAddress>& result, bool createAccount,
                                                unsigned attempt) {
    if (attempt != attempt_)
        return;
    const auto presenter = presenter_.lock();
    // Only a web page is opened: any other address could start a program of the desktop.
    if (!result.value() || !isWebAddress(result.value()->url)) {
        if (presenter)
            presenter->loginFailed();
        return;
    }
    securityContext_ = result.value()->securityContext;
    const URL& url = result.value()->url;
    // The desktop's opener may find only later that no browser takes the page.
    if (!NSWorkspace::open(createAccount ? withSignUp(url) : url,
                           weakly(this, [this, attempt] { browserFailed(attempt); })))
        browserFailed(attempt);
}

void ORVOpenIDLoginOperator::browserFailed(unsigned attempt) {
    if (attempt != attempt_)
        return;
    // Without a browser no return will come: the attempt fails, as a refused sign-in does, and the context stays for a
    // key that the user brings another way. The address carries the request's state, so it isn't logged.
    logWarning("The browser could not be started for the sign-in");
    if (const auto presenter = presenter_.lock())
        presenter->loginFailed();
}

void ORVOpenIDLoginOperator::callbackArrived(const std::optional<URL>& url) {
    // Other addresses of the application's scheme are not for the sign-in.
    if (url && isRedirection(*url))
        handleLoginCallback(url);
}

void ORVOpenIDLoginOperator::handleLoginCode(Weak<ORVOpenIDLoginPresenting> with, std::string_view code) {
    presenter_ = std::move(with);
    handleLoginCallback(URL::fromString(trimmed(code)));
}

void ORVOpenIDLoginOperator::handleLoginCallback(const std::optional<URL>& url) {
    if (!url || !securityContext_)
        return;
    if (const auto presenter = presenter_.lock())
        presenter->showProgress(AccountLoginTexts::LoggingIn());
    const unsigned attempt = attempt_;
    loginCoordinator_->completeLogin(*securityContext_, *url, true)
        ->onCompletion(DispatchQueue::main(),
                       weakly(this, [this, attempt](const Result<>& result) { loginCompleted(result, attempt); }));
}

void ORVOpenIDLoginOperator::loginCompleted(const Result<>& result, unsigned attempt) {
    if (attempt != attempt_)
        return;
    const auto presenter = presenter_.lock();
    if (result.error()) {
        if (presenter)
            presenter->loginFailed();
        return;
    }
    // The account is signed in: nothing more may be exchanged with this context.
    cancel();
    if (presenter)
        presenter->loginSucceeded();
}

void ORVOpenIDLoginOperator::cancel() {
    ++attempt_;
    securityContext_.reset();
    accountLoginDisposable_.dispose();
}

} // namespace orvane
