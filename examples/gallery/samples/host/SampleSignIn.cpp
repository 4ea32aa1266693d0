/*
 * Plays both halves of a sign-in without a network: loginAddress hands out a page and a numbered
 * context, and completeLogin takes that context back with the callback address. Both note the
 * request, decide the result at once and leave its delivery to later().
 */
#include "examples/gallery/samples/host/SampleSignIn.h"

namespace orvane::gallery {

template <class T, class Settle>
Ref<Promise<T>> SampleLoginCoordinator::later(Settle settle) {
    auto promise = make<Promise<T>>();
    // Without a delay the promise is already settled when the caller gets it, and no timer is
    // involved.
    if (delay <= 0) {
        settle(*promise);
    } else {
        timers_.push_back(NSTimer::scheduled(delay, [promise, settle] { settle(*promise); }));
    }
    return promise;
}

Ref<Promise<LoginAddress>> SampleLoginCoordinator::loginAddress(std::string_view clientIdentifier,
                                                                std::string_view redirectURI, BRAPIVekOpenIDFlows) {
    requests.push_back("address for " + std::string(clientIdentifier) + " back to " + std::string(redirectURI));
    // Contexts count up from 1, so the log shows which request a completion belongs to.
    const int context = ++contexts_;
    const bool succeeds = addressOutcome == Outcome::succeed;
    return later<LoginAddress>([context, succeeds](Promise<LoginAddress>& promise) {
        if (succeeds)
            promise.fulfill({*URL::fromString(loginPage), context});
        else
            promise.reject(NSError::withDescription("SampleLogin", 1, "The sign-in service is unreachable"));
    });
}

Ref<Promise<>> SampleLoginCoordinator::completeLogin(const std::any& securityContext, const URL& callback, bool) {
    // Throws std::bad_any_cast unless the context holds an int, as those from loginAddress do.
    const int context = std::any_cast<int>(securityContext);
    requests.push_back("completion with context " + std::to_string(context));
    // The whole address has to equal `validKey`, and the outcome has to be set to succeed.
    const bool succeeds = completionOutcome == Outcome::succeed && callback.absoluteString() == validKey;
    return later<std::monostate>([succeeds](Promise<>& promise) {
        if (succeeds)
            promise.fulfill();
        else
            promise.reject(NSError::withDescription("SampleLogin", 2, "The key was not accepted"));
    });
}

} // namespace orvane::gallery
