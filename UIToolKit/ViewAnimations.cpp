/*
 * Animates views in and out of a layout. For a single view, a placeholder takes its place and
 * changes height, and the caller's animator does the swapping at either end. For views of a stack,
 * hiding or showing them changes the layout, and the stack's window is then laid out inside an
 * animation group so that the other views glide.
 */
#include "UIToolKit/ViewAnimations.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

constexpr TimeInterval rearrangingDuration = 0.3;

void animateLayout(NSStackView& stack, std::function<void()> completion) {
    NSAnimationContext::runAnimationGroup(
        [&](NSAnimationContext& context) {
            context.duration = rearrangingDuration;
            context.allowsImplicitAnimation = true;
            if (stack.window())
                stack.window()->layoutIfNeeded();
        },
        std::move(completion));
}

// An empty view with the width of the real one. Its height constraint is kept at hand, as that is
// what the animation drives.
struct Placeholder {
    explicit Placeholder(CGSize size)
        : view(views::makeWithWidth(size.width)), height(activate(view->heightAnchor() == size.height)) {}

    void animateHeight(CGFloat target, TimeInterval duration, std::function<void()> completion) const {
        NSAnimationContext::runAnimationGroup(
            [&](NSAnimationContext& context) {
                context.duration = duration;
                context.allowsImplicitAnimation = true;
                height->animator().setConstant(target);
                view->setNeedsLayout();
            },
            std::move(completion));
    }

    Ref<NSView> view;
    Ref<NSLayoutConstraint> height;
};

} // namespace

void animateAddition(NSView& view, RVOViewAppearanceAnimator& withAnimator, TimeInterval duration) {
    // Holds the animator until this function returns, even if `add` drops the last other reference
    // to it.
    const Ref animator = &withAnimator;
    // The frame is read below for the placeholder's width and target height, so it has to be up to
    // date first.
    view.layoutSubtreeIfNeeded();
    const Placeholder placeholder({view.frame().width(), 0});
    animator->add(*placeholder.view);
    placeholder.animateHeight(view.frame().height(), duration,
                              weakly(&withAnimator, [&withAnimator, standIn = placeholder.view, added = Ref(&view)] {
                                  withAnimator.replace(*standIn, *added);
                              }));
}

void animateRemoval(NSView& view, RVOViewAppearanceAnimator& withAnimator, TimeInterval duration) {
    const Ref animator = &withAnimator;
    const Ref leaving = &view;
    // The size has to be taken before the swap, while the view still has its place in the layout.
    const Placeholder placeholder(view.frame().size);
    animator->replace(view, *placeholder.view);
    placeholder.animateHeight(0, duration, weakly(&withAnimator, [&withAnimator, standIn = placeholder.view] {
                                  // The placeholder may have left the tree during the animation,
                                  // and then there is nothing to remove.
                                  if (standIn->superview())
                                      withAnimator.remove(*standIn);
                              }));
}

void hideViews(NSStackView& stack, const NSViews& views, bool animated, std::function<void()> completionHandler) {
    for (const auto& view : views)
        view->setHidden(true);
    if (animated)
        animateLayout(stack, std::move(completionHandler));
    else if (completionHandler)
        completionHandler();
}

void showViews(NSStackView& stack, const NSViews& views, bool animated) {
    for (const auto& view : views) {
        view->setHidden(false);
        // The view takes up its room at once but stays invisible until the layout animation has
        // ended.
        if (animated)
            view->layer()->setOpacity(0);
    }
    if (animated) {
        animateLayout(stack, [views] {
            for (const auto& view : views)
                view->layer()->setOpacity(1);
        });
    }
}

} // namespace orvane
