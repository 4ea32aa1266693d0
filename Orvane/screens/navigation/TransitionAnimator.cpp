#include "Orvane/screens/navigation/TransitionAnimator.h"

#include "UIToolKit/ViewTree.h"
#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

#include <algorithm>

namespace orvane {

/// Runs a completion when the layer transition that it is the delegate of ends, however it ends.
class AnimationHandler final : public Object, public CAAnimationDelegate {
public:
    explicit AnimationHandler(TransitionAnimator::Completion completion) : completion_(std::move(completion)) {}

    void animationDidStop(const CAAnimation&, bool) override {
        invokeCallback(*this, std::exchange(completion_, nullptr));
    }

private:
    TransitionAnimator::Completion completion_;
};

namespace {

using Animation = TransitionAnimator::Animation;
using Transition = TransitionAnimator::Transition;
using Completion = TransitionAnimator::Completion;

/// Short enough to show at once, but still an animation, so that the fade starts from there.
constexpr TimeInterval instantDuration = 0.00001;

/// In a right-to-left application, what comes from the left comes from the right.
std::optional<CATransitionSubtype> mirrored(std::optional<CATransitionSubtype> subtype) {
    using enum CATransitionSubtype;
    if (NSApplication::shared().userInterfaceLayoutDirection() != NSUserInterfaceLayoutDirection::rightToLeft)
        return subtype;
    if (subtype == fromLeft)
        return fromRight;
    if (subtype == fromRight)
        return fromLeft;
    return subtype;
}

std::optional<CATransition> layerTransition(const std::optional<Animation>& animation) {
    if (!animation)
        return std::nullopt;
    CATransition transition;
    transition.duration = animation->duration;
    transition.timingFunction = animation->function;
    transition.type = animation->type;
    transition.subtype = mirrored(animation->subtype);
    return transition;
}

void runImplicitly(TimeInterval duration, CAMediaTimingFunction function, const std::function<void()>& changes,
                   Completion completion) {
    NSAnimationContext::runAnimationGroup(
        [&](NSAnimationContext& context) {
            context.allowsImplicitAnimation = true;
            context.duration = duration;
            context.timingFunction = function;
            changes();
        },
        std::move(completion));
}

/// Fades the layer's opacity rather than its look, so that the view can be laid out while it fades.
void fade(NSView& view, const CATransition& transition, bool hidden, Completion completion) {
    if (!hidden)
        view.setHidden(false);
    const Weak<NSView> faded = view;
    const auto setOpacity = [faded](CGFloat opacity) {
        if (const auto view = faded.lock())
            view->layer()->setOpacity(opacity);
    };
    runImplicitly(
        instantDuration, {}, [&] { setOpacity(hidden ? 1 : 0); },
        [=, completion = std::move(completion)] {
            runImplicitly(
                transition.duration, transition.timingFunction, [&] { setOpacity(hidden ? 0 : 1); },
                [=] {
                    if (const auto view = faded.lock()) {
                        view->setHidden(hidden);
                        view->layer()->setOpacity(1);
                    }
                    if (completion)
                        completion();
                });
        });
}

/// Shows or hides the view through the transition, and then runs the completion. Only a transition that is added to
/// the layer needs a handler, which the caller keeps for as long as it runs.
Ref<AnimationHandler> animateView(NSView& view, const std::optional<CATransition>& transition, bool hidden,
                                  Completion completion) {
    if (!transition) {
        view.setHidden(hidden);
        if (completion)
            completion();
        return nullptr;
    }
    if (transition->type == CATransitionType::fade) {
        fade(view, *transition, hidden, std::move(completion));
        return nullptr;
    }
    auto handler = make<AnimationHandler>(std::move(completion));
    CATransition added = *transition;
    added.delegate = handler;
    view.layer()->add(added, kCATransition);
    view.setHidden(hidden);
    return handler;
}

/// Lets the window take the size that its new content asks for, animated, and then goes on.
void resizeWindowToFit(NSWindow& window, Completion continuation) {
    const CGRect remembered = window.frame();
    window.layoutIfNeeded();
    const CGRect fitted = window.frame();
    window.setFrame(remembered);
    window.contentView()->layoutSubtreeIfNeeded();
    if (fitted.size == remembered.size)
        return continuation();
    NSAnimationContext::runAnimationGroup(
        [&](NSAnimationContext&) {
            window.contentView()->layoutSubtreeIfNeeded();
            window.animator().setFrame(fitted);
        },
        std::move(continuation));
}

Transition sameOnBothSides(const Animation& animation, Transition::Options options) {
    return {.old = animation, .new_ = animation, .options = options};
}

/// Each side has half the time when they take turns.
TimeInterval sideDuration(TimeInterval duration, Transition::Options options) {
    return options.contains(Transition::Option::separateTransitions) ? duration / 2 : duration;
}

/// Whether the focus of the window that `views` are in lies nowhere, which leaves it to the window, or under one of
/// them. Views outside a window have none to give.
bool isFocusFree(std::initializer_list<const NSView*> views) {
    const NSWindow* window = views.size() > 0 ? (*views.begin())->window() : nullptr;
    if (!window)
        return false;
    const auto* focused = dynamic_cast<const NSView*>(window->firstResponder());
    return !focused || std::ranges::any_of(views, [&](const NSView* view) { return focused->isDescendantOf(*view); });
}

/// To the remembered place where it still takes the focus, or else to the first control, or else to the screen.
void focusScreen(NSViewController& controller, const std::optional<ViewPath>& place) {
    NSView& screen = *controller.view();
    NSWindow* window = screen.window();
    if (!window)
        return;
    if (NSView* remembered = place ? place->find(screen) : nullptr;
        remembered && remembered->canBecomeKeyView() && window->makeFirstResponder(remembered)) {
        remembered->scrollToVisible(remembered->bounds().insetBy(0, -8));
        return;
    }
    if (window->selectFirstKeyView(screen))
        return;
    // With no control, the screen itself has the focus, so that a reader says where the person is: by its heading.
    if (!screen.isAccessibilityElement()) {
        std::string name = controller.title();
        enumSubviews(screen, [&](NSView& subview) {
            if (subview.accessibilityRole() == NSAccessibilityRole::heading && !subview.isHiddenOrHasHiddenAncestor())
                name = subview.accessibilityName();
            return !name.empty();
        });
        screen.setAccessibilityRole(NSAccessibilityRole::group);
        screen.setAccessibilityLabel(name);
    }
    window->makeFirstResponder(&screen);
}

void callHook(const Ref<NSViewController>& controller, void (ViewControllerBase::*hook)()) {
    if (const auto screen = controller.as<ViewControllerBase>())
        ((*screen).*hook)();
}

} // namespace

// Animation

Animation Animation::fade(TimeInterval duration, CAMediaTimingFunction function) {
    return {CATransitionType::fade, std::nullopt, duration, function};
}

Animation Animation::moveIn(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function) {
    return {CATransitionType::moveIn, subtype, duration, function};
}

Animation Animation::push(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function) {
    return {CATransitionType::push, subtype, duration, function};
}

Animation Animation::reveal(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function) {
    return {CATransitionType::reveal, subtype, duration, function};
}

// Transition

Transition Transition::noTransition() {
    return {};
}

Transition Transition::defaultTransition() {
    return sameOnBothSides(Animation::fade(0.6, timingFunctions::easeInOut()), {});
}

Transition Transition::preferences() {
    return sameOnBothSides(Animation::fade(0.15, timingFunctions::easeInOut()),
                           Options(Option::separateTransitions) | resizeWindow);
}

Transition Transition::crossfade(TimeInterval duration, CAMediaTimingFunction function, Options options) {
    return sameOnBothSides(Animation::fade(sideDuration(duration, options), function), options);
}

Transition Transition::moveInFrom(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function,
                                  Options options) {
    return sameOnBothSides(Animation::moveIn(subtype, sideDuration(duration, options), function), options);
}

Transition Transition::slideFrom(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function,
                                 Options options) {
    return sameOnBothSides(Animation::push(subtype, sideDuration(duration, options), function), options);
}

Transition Transition::revealFrom(CATransitionSubtype subtype, TimeInterval duration, CAMediaTimingFunction function,
                                  Options options) {
    return sameOnBothSides(Animation::reveal(subtype, sideDuration(duration, options), function), options);
}

Transition Transition::slideForward(TimeInterval duration, Options options) {
    return slideFrom(CATransitionSubtype::fromRight, duration, timingFunctions::easeInOut(), options);
}

Transition Transition::slideBackward(TimeInterval duration, Options options) {
    return slideFrom(CATransitionSubtype::fromLeft, duration, timingFunctions::easeInOut(), options);
}

// The swap

void TransitionAnimator::run(Ref<NSViewController> from, Ref<NSViewController> to, NSView& container,
                             NSViewController& parent, const Transition& transition, Completion completion,
                             std::optional<ViewPath> focus) {
    if (from && from != to) {
        make<TransitionAnimator>(Key(), std::move(from), std::move(to), container, parent, transition,
                                 std::move(completion), std::move(focus))
            ->start();
        return;
    }

    // With nothing to swap with, the screen is simply shown. One that is shown already only stays so.
    const bool isShown = from != nullptr;
    const bool movesFocus = !isShown && isFocusFree({&container});
    if (!isShown)
        callHook(to, &ViewControllerBase::willAddToNavigator);
    if (to->parent() != &parent)
        parent.addChild(to);
    const Ref<NSView> view = to->view();
    view->setHidden(false);
    if (!isShown || view->superview() != &container)
        emplaceContentView(container, view, true);
    if (movesFocus)
        focusScreen(*to, focus);
    if (!isShown)
        callHook(to, &ViewControllerBase::screenTransitionDidEnd);
    if (completion)
        completion();
}

std::optional<ViewPath> TransitionAnimator::focusPlace(NSViewController& screen) {
    const Ref<NSView> view = screen.view();
    const auto* focused = view->window() ? dynamic_cast<const NSView*>(view->window()->firstResponder()) : nullptr;
    return focused ? ViewPath::of(*focused, *view) : std::nullopt;
}

TransitionAnimator::TransitionAnimator(Key, Ref<NSViewController> from, Ref<NSViewController> to, NSView& container,
                                       NSViewController& parent, Transition transition, Completion completion,
                                       std::optional<ViewPath> focus)
    : oldViewController_(std::move(from)), newViewController_(std::move(to)), container_(container), parent_(parent),
      transition_(transition), completion_(std::move(completion)), focus_(std::move(focus)) {}

TransitionAnimator::~TransitionAnimator() = default;

void TransitionAnimator::start() {
    const Ref held = this;
    running_ = this;
    callHook(oldViewController_, &ViewControllerBase::willRemoveFromNavigator);
    callHook(newViewController_, &ViewControllerBase::willAddToNavigator);
    const Ref<NSView> incoming = newViewController_->view();
    const Ref<NSView> outgoing = oldViewController_->view();
    movesFocus_ = isFocusFree({outgoing.get()});

    if (transition_.separatesTransitions()) {
        incoming->setHidden(true);
        oldAnimationHandler_ = animateView(*outgoing, layerTransition(transition_.old), true,
                                           weakly(this, &TransitionAnimator::enterAfterLeaving));
        return;
    }
    if (const auto container = container_.lock()) {
        emplaceContentView(*container, incoming, false);
        container->layoutSubtreeIfNeeded();
    }
    // Before the outgoing view hides, so that the focus never falls to the window on its way.
    moveFocus();
    oldAnimationHandler_ = animateView(*outgoing, layerTransition(transition_.old), true, nullptr);
    newAnimationHandler_ = animateView(*incoming, layerTransition(transition_.new_), false, weakly(this, [this] {
        oldViewController_->view()->removeFromSuperview();
        finish();
    }));
}

void TransitionAnimator::moveFocus() {
    const Ref<NSView> incoming = newViewController_->view();
    if (!movesFocus_ || incoming->isHiddenOrHasHiddenAncestor() || !incoming->window())
        return;
    movesFocus_ = false;
    // The person may have put the focus elsewhere while the outgoing view faded out.
    if (isFocusFree({incoming.get(), oldViewController_->view().get()}))
        focusScreen(*newViewController_, focus_);
}

void TransitionAnimator::enterAfterLeaving() {
    const Ref held = this;
    oldViewController_->view()->removeFromSuperview();
    const auto container = container_.lock();
    if (container) {
        emplaceContentView(*container, newViewController_->view(), true);
        container->layoutSubtreeIfNeeded();
    }
    // Without a window there is nothing to resize, and the swap goes on.
    NSWindow* window = container ? container->window() : nullptr;
    if (!transition_.resizesWindow() || !window)
        return enter();
    resizeWindowToFit(*window, weakly(this, [this] {
        // From nothing, so that its content is laid out afresh at the window's new size.
        newViewController_->view()->setFrame({});
        newViewController_->view()->layoutSubtreeIfNeeded();
        enter();
    }));
}

void TransitionAnimator::enter() {
    const Ref held = this;
    newAnimationHandler_ = animateView(*newViewController_->view(), layerTransition(transition_.new_), false,
                                       weakly(this, &TransitionAnimator::finish));
    moveFocus();
}

void TransitionAnimator::finish() {
    const Ref held = this;
    moveFocus();
    oldViewController_->removeFromParent();
    callHook(oldViewController_, &ViewControllerBase::didRemoveFromNavigator);
    if (const auto parent = parent_.lock())
        parent->addChild(newViewController_);
    callHook(newViewController_, &ViewControllerBase::screenTransitionDidEnd);
    running_ = nullptr;
    invokeCallback(*this, std::exchange(completion_, nullptr));
}

} // namespace orvane
