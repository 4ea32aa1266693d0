#pragma once

#include "Orvane/screens/navigation/TransitionAnimationQueue.h"
#include "Orvane/screens/navigation/TransitionAnimator.h"
#include "host/Halvex/navigation/Navigator.h"

namespace orvane::gallery {

/// Swaps the gallery's screens in one container, one swap at a time, and remembers the way back.
///
/// A page's route is its name. A swap to a later page slides forward and one to an earlier page slides back; the
/// preferences come and go with the preferences' transition. Choices made while a swap runs leave only the newest to
/// follow it, and those dropped hear false. Going back, the focus returns to where it was when the person left, and so
/// it stays where it was when the look changes.
class GalleryNavigator final : public Object, public Navigator {
public:
    static constexpr const char* navigatorID = "gallery";
    static constexpr const char* preferencesRoute = "gallery.preferences";
    static constexpr TimeInterval slideDuration = 0.4;

    /// Makes the screen of a route, which may or may not be able to go back, as its swap starts.
    using ScreenMaker = std::function<Ref<NSViewController>(const std::string& route, bool canGoBack)>;

    GalleryNavigator(NSView& container, NSViewController& parent, ScreenMaker makeScreen);

    /// Runs as each swap starts, with the route that is coming.
    std::function<void(const std::string& route)> onRouteChange;

    /// The route shown, or coming in; empty before the first.
    const std::string& route() const { return route_; }
    /// The screen shown, or coming in.
    const Ref<NSViewController>& screen() const { return screen_; }
    /// The routes to go back to, the latest last.
    std::vector<std::string> history() const;
    /// Makes the shown screen afresh, at once, after the look has changed.
    void reload();

    bool handlesRoute(const std::string& route) const override;
    /// A route already shown stays as it is. The request's transition may be the host's `Transition::preferences` or
    /// a `TransitionAnimator::Transition`; without one the gallery chooses.
    void navigate(const NavigationRequest& request) override;
    void navigateBack(const std::optional<ContextData>& navigatorContext,
                      const NavigationCompletion& completionHandler) override;

private:
    enum class Kind { forward, back, reload };
    struct Request {
        Kind kind;
        std::string route;
        std::any transition;
        NavigationCompletion completion;
    };

    void enqueue(Request request);
    void start(const Request& request);
    TransitionAnimator::Transition transitionTo(const std::string& route, const Request& request) const;

    /// A screen to go back to, and where the focus lay in it when the person left.
    struct Visit {
        std::string route;
        std::optional<ViewPath> focus;
    };

    Weak<NSView> container_;
    Weak<NSViewController> parent_;
    ScreenMaker makeScreen_;
    Ref<TransitionAnimationQueue> queue_ = make<TransitionAnimationQueue>(true);
    std::string route_;
    Ref<NSViewController> screen_;
    std::vector<Visit> history_;
    /// Of the request that waits for its turn. The queue drops it when another comes.
    NavigationCompletion waiting_;
    Subscription registration_;
};

} // namespace orvane::gallery
