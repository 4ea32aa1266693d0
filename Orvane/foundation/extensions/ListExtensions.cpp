/*
 * Helpers that build lists of views and adjust stack views.
 */
#include "Orvane/foundation/extensions/ListExtensions.h"

namespace orvane {

NSViews interleaved(const NSViews& views, const std::function<Ref<NSView>()>& factory, Interleaving interleaving) {
    NSViews list;
    // For the views A and B and a separator s, the result is A s B s by default, s A s B s with
    // prepend, and A s B with excludeLastItem.
    if (interleaving.prepend)
        list.push_back(factory());
    for (const auto& view : views) {
        list.push_back(view);
        list.push_back(factory());
    }
    // Without any views, prepend leaves a single separator, and the size test keeps it. With
    // views, the last item is one from the factory, never a view of the caller's.
    if (interleaving.excludeLastItem && list.size() >= 2)
        list.pop_back();
    return list;
}

void verticallyAllignSubviews(NSStackView& stack, NSStackView& withSubviewsOf, NSLayoutAttribute usingAttribute) {
    NSLayoutConstraints constraints;
    for (const auto gravity : {NSStackViewGravity::leading, NSStackViewGravity::center, NSStackViewGravity::trailing}) {
        const NSViews own = stack.views(gravity), others = withSubviewsOf.views(gravity);
        // Pairs go by index within a gravity, so with three views against two the third stays
        // unaligned.
        for (std::size_t i = 0; i < std::min(own.size(), others.size()); ++i)
            constraints.push_back(own[i]->anchor(usingAttribute) == others[i]->anchor(usingAttribute));
    }
    // The two stacks must already share an ancestor, or the constraints cannot be activated.
    NSLayoutConstraint::activate(constraints);
}

Ref<NSStackView> hhugging(Ref<NSStackView> stack, LayoutPriority priority) {
    stack->setContentHuggingPriority(priority, NSUserInterfaceLayoutOrientation::horizontal);
    return stack;
}

Ref<NSStackView> vhugging(Ref<NSStackView> stack, LayoutPriority priority) {
    stack->setContentHuggingPriority(priority, NSUserInterfaceLayoutOrientation::vertical);
    return stack;
}

} // namespace orvane
