/*
 * Turns forward, back and reload requests into screen swaps that run one at a time. Each request
 * goes through enqueue, which hands it to the queue, and start carries it out: it settles the
 * route and the history, has makeScreen_ build the screen, reports the route and runs the
 * transition. The queue stays locked until finish is called, at the end of the transition or on an
 * early return.
 */
#include "examples/gallery/shell/GalleryNavigator.h"

#include "examples/gallery/shell/GalleryPage.h"
#include "host/Halvex/navigation/Transition.h"

#include <algorithm>

namespace orvane::gallery {
namespace {

using AnimatedTransition = TransitionAnimator::Transition;

// The place in allPages(), which is sorted by name. A name that isn't found gives the list's size,
// one past the last index.
std::ptrdiff_t pageIndex(const std::string& route) {
    return std::ranges::find(allPages(), route, &PageEntry::name) - allPages().begin();
}

} // namespace

GalleryNavigator::GalleryNavigator(NSView& container, NSViewController& parent, ScreenMaker makeScreen)
    : container_(container), parent_(parent), makeScreen_(std::move(makeScreen)),
      registration_(registerNavigator(navigatorID, this)) {}

std::vector<std::string> GalleryNavigator::history() const {
    std::vector<std::string> routes;
    std::ranges::transform(history_, std::back_inserter(routes), &Visit::route);
    return routes;
}

bool GalleryNavigator::handlesRoute(const std::string& route) const {
    return route == preferencesRoute || findPage(route);
}

void GalleryNavigator::navigate(const NavigationRequest& request) {
    enqueue({Kind::forward, request.route, request.transition, request.completionHandler});
}

void GalleryNavigator::navigateBack(const std::optional<ContextData>&, const NavigationCompletion& completionHandler) {
    enqueue({Kind::back, {}, {}, completionHandler});
}

void GalleryNavigator::reload() {
    enqueue({Kind::reload, {}, AnimatedTransition::noTransition(), nullptr});
}

void GalleryNavigator::enqueue(Request request) {
    // The newest request takes the slot, and the one still waiting hears false. A reload has no
    // completion of its own but displaces a waiting navigation all the same.
    if (const auto dropped = std::exchange(waiting_, request.completion))
        dropped(false);
    queue_->lockFor(weakly(this, [this, request = std::move(request)] { start(request); }));
}

void GalleryNavigator::start(const Request& request) {
    // A callback below may let go of the last other reference to this navigator; held keeps it
    // alive until start returns.
    const Ref held = this;
    // From here on finish answers this request. Left in waiting_, its completion would also hear
    // false when the next request is queued.
    waiting_ = nullptr;
    const auto container = container_.lock();
    const auto parent = parent_.lock();
    // Every way out of start has to reach finish, or the queue stays locked. It captures the queue
    // and not the navigator, so it still works if the navigator goes away during the transition.
    const auto finish = [queue = queue_, completion = request.completion](bool didNavigate) {
        queue->unlockAfterOperation();
        if (completion)
            completion(didNavigate);
    };
    std::string route = request.kind == Kind::forward ? request.route : route_;
    // A screen made afresh for the look has the focus where the one it replaces had it.
    std::optional<ViewPath> focus =
        screen_ && request.kind == Kind::reload ? TransitionAnimator::focusPlace(*screen_) : std::nullopt;
    if (request.kind == Kind::back) {
        if (history_.empty())
            return finish(false);
        route = history_.back().route;
        focus = history_.back().focus;
        history_.pop_back();
    }
    if (!container || !parent || route.empty())
        return finish(false);
    if (screen_ && route == route_ && request.kind != Kind::reload)
        return finish(true);

    // Pushed before makeScreen_ runs, so that the new screen is told it can go back. A back
    // request has popped its entry by then, and a reload leaves the history as it is.
    if (request.kind == Kind::forward && screen_)
        history_.push_back({route_, TransitionAnimator::focusPlace(*screen_)});
    // Chosen while route_ still names the outgoing page, since the direction of the slide comes
    // from comparing the two.
    const auto transition = transitionTo(route, request);
    const Ref<NSViewController> outgoing = std::exchange(screen_, makeScreen_(route, !history_.empty()));
    route_ = route;
    invokeCallback(*this, onRouteChange, route);
    TransitionAnimator::run(
        outgoing, screen_, *container, *parent, transition, [finish] { finish(true); }, std::move(focus));
}

AnimatedTransition GalleryNavigator::transitionTo(const std::string& route, const Request& request) const {
    // An explicit transition wins over the rules below, even for the preferences; reload relies on
    // this to swap without animation. Otherwise, going from the page at index 0 to the one at
    // index 2 slides forward, and the return slides backward.
    if (const auto* given = std::any_cast<AnimatedTransition>(&request.transition))
        return *given;
    const auto* named = std::any_cast<Transition>(&request.transition);
    if ((named && *named == Transition::preferences) || route == preferencesRoute || route_ == preferencesRoute)
        return AnimatedTransition::preferences();
    return pageIndex(route) > pageIndex(route_) ? AnimatedTransition::slideForward(slideDuration)
                                                : AnimatedTransition::slideBackward(slideDuration);
}

} // namespace orvane::gallery
