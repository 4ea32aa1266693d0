#pragma once

#include "platform/core/OptionSet.h"
#include "platform/layers/animation/CATransition.h"
#include "platform/views/NSViewController.h"
#include "platform/views/ViewPath.h"

namespace orvane {

class AnimationHandler;

/// Replaces the screen that a container shows: the outgoing view leaves with one animation and the incoming one enters
/// with another, together or one after the other, and the window may take the new content's size in between.
///
/// Around the animations the parent's child moves from the outgoing controller to the incoming one, and the navigator
/// hooks of those that are a `ViewControllerBase` run in this order: outgoing `willRemoveFromNavigator`, incoming
/// `willAddToNavigator`, the animations, outgoing `didRemoveFromNavigator`, incoming `screenTransitionDidEnd`, then the
/// completion. Swaps must not overlap: run each inside an operation of a `TransitionAnimationQueue`.
///
/// The focus goes with the screen: when it lay in the outgoing screen, or nowhere, it moves to the incoming one as that
/// comes into sight, and a focus elsewhere in the window stays where it is.
class TransitionAnimator final : public Object {
public:
    using Completion = std::function<void()>;

    /// How one view enters or leaves.
    struct Animation {
        CATransitionType type;
        std::optional<CATransitionSubtype> subtype;
        TimeInterval duration;
        CAMediaTimingFunction function;

        static Animation fade(TimeInterval duration, CAMediaTimingFunction function);
        static Animation moveIn(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function);
        static Animation push(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function);
        static Animation reveal(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function);

        bool operator==(const Animation&) const = default;
    };

    /// A whole swap. An absent animation shows or hides its view at once.
    struct Transition {
        enum class Option : unsigned long {
            /// The outgoing view leaves first, then the incoming view enters. Presets halve their duration for it.
            separateTransitions = 1,
        };
        using Options = OptionSet<Option>;

        std::optional<Animation> old;
        std::optional<Animation> new_;
        Options options;

        static Transition noTransition();
        /// Both views fade for 0.6 s.
        static Transition defaultTransition();
        /// The outgoing view fades out in 0.15 s, the window takes the new content's size, and the incoming view
        /// fades in in 0.15 s.
        static Transition preferences();

        static Transition crossfade(TimeInterval duration, CAMediaTimingFunction function, Options options = {});
        static Transition moveInFrom(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function,
                                     Options options = {});
        static Transition slideFrom(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function,
                                    Options options = {});
        static Transition revealFrom(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function,
                                     Options options = {});
        /// Pushes from the trailing side.
        static Transition slideForward(TimeInterval duration, Options options = {});
        /// Pushes from the leading side.
        static Transition slideBackward(TimeInterval duration, Options options = {});

        bool separatesTransitions() const { return options.contains(Option::separateTransitions); }
        /// Only together with `separateTransitions`.
        bool resizesWindow() const { return separatesTransitions() && options.contains(resizeWindow); }

        bool operator==(const Transition&) const = default;

    private:
        friend class TransitionAnimator;

        /// Only the preferences set it.
        static constexpr Option resizeWindow = static_cast<Option>(2);
    };

    /// Shows `to` in `container` and makes it a child of `parent`. Without `from`, or when `from` is `to`, all happens
    /// inside this call and nothing animates; so it does for `noTransition`. The completion runs exactly once. The
    /// container and the parent are not kept alive by a running swap.
    ///
    /// The focus that moves goes to `focus` in the incoming screen's view where that place takes it, as it does when
    /// a person comes back to a screen or the look changes; otherwise to the screen's first control, or to the screen
    /// itself when it has none.
    static void run(Ref<NSViewController> from, Ref<NSViewController> to, NSView& container, NSViewController& parent,
                    const Transition& transition, Completion completion = nullptr,
                    std::optional<ViewPath> focus = std::nullopt);

    /// Where the window's focus lies in the screen's view, to give to `run` when the screen, or one built afresh in its
    /// place, comes back. Null when the focus is elsewhere.
    static std::optional<ViewPath> focusPlace(NSViewController& screen);

    /// For `run` alone.
    struct Key {
        explicit Key() = default;
    };
    TransitionAnimator(Key, Ref<NSViewController> from, Ref<NSViewController> to, NSView& container,
                       NSViewController& parent, Transition transition, Completion completion,
                       std::optional<ViewPath> focus);
    ~TransitionAnimator() override;

private:
    void start();
    /// Once the incoming view is in sight, and only the first time.
    void moveFocus();
    void enterAfterLeaving();
    void enter();
    void finish();

    Ref<NSViewController> oldViewController_;
    Ref<NSViewController> newViewController_;
    Ref<AnimationHandler> oldAnimationHandler_;
    Ref<AnimationHandler> newAnimationHandler_;
    Weak<NSView> container_;
    Weak<NSViewController> parent_;
    Transition transition_;
    Completion completion_;
    std::optional<ViewPath> focus_;
    /// Whether the focus goes to the incoming screen, until it has gone there.
    bool movesFocus_ = false;
    /// The swap keeps itself until it has finished.
    Ref<TransitionAnimator> running_;
};

} // namespace orvane
