#pragma once

#include "host/Halvex/login/CustomURLWatching.h"
#include "host/Halvex/login/LoginCoordinator.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {

/// A custom-URL watcher that hears only what it is told.
class SampleURLWatcher final : public CustomURLWatching {
public:
    RxObservable<std::optional<URL>>& url() override { return *url_; }
    /// As if the desktop had handed the address over.
    void deliver(const URL& url) { url_->assign(url); }

private:
    Ref<Observable<std::optional<URL>>> url_ = make<Observable<std::optional<URL>>>();
};

/// A login coordinator that signs nobody in anywhere. Its answers come after `delay` seconds of the clock; the sign-in
/// key it accepts is `validKey`.
class SampleLoginCoordinator final : public LoginCoordinator {
public:
    enum class Outcome { succeed, fail };

    static constexpr std::string_view loginPage = "https://account.example.com/login?client=quorl-vpn-mac&state=s42";
    static constexpr std::string_view validKey = "plexavo://openid?code=7F3K-Q9ZD";

    Outcome addressOutcome = Outcome::succeed;
    Outcome completionOutcome = Outcome::succeed;
    TimeInterval delay = 0;
    /// What was asked, in order, for the pages and tests to show.
    std::vector<std::string> requests;

    Ref<Promise<LoginAddress>> loginAddress(std::string_view clientIdentifier, std::string_view redirectURI,
                                            BRAPIVekOpenIDFlows flow) override;
    Ref<Promise<>> completeLogin(const std::any& securityContext, const URL& callback, bool rememberAccount) override;

private:
    template <class T, class Settle>
    Ref<Promise<T>> later(Settle settle);

    int contexts_ = 0;
    std::vector<Ref<NSTimer>> timers_;
};

} // namespace orvane::gallery
