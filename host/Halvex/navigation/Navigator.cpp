/*
 * Routes navigation requests to whichever registered navigator fits, by route going forward and by
 * identifier going back. Both paths search one shared list through `findNavigator`, and answer the
 * completion themselves only when the search fails.
 */
#include "host/Halvex/navigation/Navigator.h"

#include "platform/core/text/Strings.h"

#include <list>

namespace orvane {
namespace {

struct Registration {
    std::string navigatorID;
    Weak<Navigator> navigator;
};

/// The newest first.
std::list<Registration> registrations;

Ref<Navigator> findNavigator(const std::function<bool(const std::string& navigatorID, const Navigator&)>& matches) {
    // An entry whose navigator is gone is passed over. If A and then B registered for the same
    // route, B is asked, and A takes over once B has been released.
    for (const Registration& registration : registrations) {
        if (auto navigator = registration.navigator.lock(); navigator && matches(registration.navigatorID, *navigator))
            return navigator;
    }
    return nullptr;
}

void ignoreOutcome(bool) {}

} // namespace

Subscription registerNavigator(std::string navigatorID, Weak<Navigator> navigator) {
    registrations.push_front({std::move(navigatorID), std::move(navigator)});
    // List iterators stay valid while other entries come and go, so registrations can end in any
    // order.
    return Subscription([entry = registrations.begin()] { registrations.erase(entry); });
}

void navigate(NavigationRequest request) {
    if (!request.completionHandler)
        request.completionHandler = ignoreOutcome;
    // The reference found here keeps the navigator alive until its call returns, even if the
    // navigation releases its last other owner.
    if (const auto navigator = findNavigator([&](auto&, auto& each) { return each.handlesRoute(request.route); }))
        return navigator->navigate(request);
    logWarning("No navigator handles the route " + quotedLiteral(request.route));
    request.completionHandler(false);
}

void navigateBack(const std::string& navigatorID, const std::optional<ContextData>& navigatorContext,
                  NavigationCompletion completionHandler) {
    if (!completionHandler)
        completionHandler = ignoreOutcome;
    if (const auto navigator = findNavigator([&](auto& identifier, auto&) { return identifier == navigatorID; }))
        return navigator->navigateBack(navigatorContext, completionHandler);
    logWarning("There is no navigator " + quotedLiteral(navigatorID));
    completionHandler(false);
}

} // namespace orvane
