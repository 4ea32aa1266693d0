/*
 * Builds configured stacks. The plain builders reduce their input to an orientation and an
 * alignment and hand the rest to one shared helper, which takes either a single list of views or
 * three lists by gravity. The dynamic builder goes its own way: its stack picks its orientation
 * itself, and only the pairs that the caller gave are set on it.
 */
#include "UIToolKit/Stacks.h"

namespace orvane {
namespace {

using enum NSUserInterfaceLayoutOrientation;

template <class Alignment>
Ref<NSStackView> makeStack(NSUserInterfaceLayoutOrientation orientation, NSLayoutAttribute alignment,
                           const StackDescription<Alignment>& description) {
    auto stack = make<NSStackView>();
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setOrientation(orientation);
    stack->setDistribution(description.distribution);
    stack->setSpacing(description.spacing);
    stack->setAlignment(alignment);
    // An empty `views` selects the three lists, even if these are empty too, which gives an empty
    // stack. Filling both forms ends in the fatal error.
    if (description.views.empty()) {
        stack->setViews(description.leadingViews, NSStackViewGravity::leading);
        stack->setViews(description.centerViews, NSStackViewGravity::center);
        stack->setViews(description.trailingViews, NSStackViewGravity::trailing);
    } else if (description.leadingViews.empty() && description.centerViews.empty() &&
               description.trailingViews.empty()) {
        stack->setViews(description.views, description.gravity);
    } else {
        fatalError("A stack takes either one list of views or one for each gravity");
    }
    return stack;
}

} // namespace

Ref<NSStackView> VStack(const StackDescription<HorizontalAlignment>& description) {
    return makeStack(vertical, viewAlignment(description.alignment), description);
}

Ref<NSStackView> HStack(const StackDescription<NSLayoutAttribute>& description) {
    return makeStack(horizontal, description.alignment, description);
}

Ref<NSStackView> RibbonStack(NSUserInterfaceLayoutOrientation preferredOrientation, CGFloat spacing, Ref<NSView> first,
                             Ref<NSView> second) {
    // This aligns across the orientation: a horizontal ribbon lines up the tops of its views, a
    // vertical one their leading edges.
    const auto alignment = preferredOrientation == horizontal ? NSLayoutAttribute::top : NSLayoutAttribute::leading;
    // The helper reads the alignment from its own argument and not from the description, so the
    // description can leave it out.
    return makeStack<NSLayoutAttribute>(preferredOrientation, alignment,
                                        {.spacing = spacing, .leadingViews = {first}, .trailingViews = {second}});
}

Ref<NSStackView> DStack(const DynamicStackDescription& description) {
    const auto stack = make<ORVDynamicStackView>(description.preferredOrientation, description.limit);
    if (description.spacing)
        stack->setSpacingDynamic(*description.spacing);
    if (description.alignment)
        stack->setAlignmentDynamic(*description.alignment);
    if (description.distribution)
        stack->setDistributionDynamic(*description.distribution);
    stack->setViews(description.views, description.gravity);
    return stack;
}

} // namespace orvane
