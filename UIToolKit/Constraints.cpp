/*
 * Shorthands for making Auto Layout constraints. Some functions activate what they make, while the
 * `constraintsFor` ones return lists that can be joined with `+` and activated together. Those
 * that refer to a superview or to subviews read the hierarchy at the time of the call, so the
 * views have to be added first.
 */
#include "UIToolKit/Constraints.h"

namespace orvane {
namespace {

// Stops the program on a value outside the three relations, such as one cast from an integer. The
// test relies on `equal` lying between the other two.
NSLayoutRelation checked(NSLayoutRelation relation) {
    if (relation < NSLayoutRelation::lessThanOrEqual || relation > NSLayoutRelation::greaterThanOrEqual)
        fatalError();
    return relation;
}

} // namespace

Ref<NSLayoutConstraint> activate(Ref<NSLayoutConstraint> constraint) {
    constraint->setActive(true);
    return constraint;
}

// Takes the first list by value, so a caller that moves its list in avoids copying it.
NSLayoutConstraints operator+(NSLayoutConstraints first, const NSLayoutConstraints& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void addSizeConstraints(NSView& view, CGFloat square) {
    // Three arguments select the overload with optional lengths, so this doesn't call itself.
    addSizeConstraints(view, square, square);
}

// A missing length leaves that dimension free, whereas zero constrains it to nothing. Unlike
// `pin`, this leaves the view's autoresizing translation as it is.
void addSizeConstraints(NSView& view, std::optional<CGFloat> width, std::optional<CGFloat> height) {
    if (width)
        activate(view.widthAnchor() == *width);
    if (height)
        activate(view.heightAnchor() == *height);
}

void pin(NSView& view, NSView& toView, const Pinning& pinning) {
    const NSLayoutAttribute horizontal = viewAlignment(pinning.horizontal);
    // Otherwise the constraints derived from the view's frame would compete with the two below.
    // `toView` keeps its own setting.
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({
        view.anchor(horizontal) == toView.anchor(horizontal) + pinning.paddingX,
        view.anchor(pinning.vertical) == toView.anchor(pinning.vertical) + pinning.paddingY,
    });
}

NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, CGFloat width, CGFloat height) {
    // A braced list is evaluated from left to right, so checking the relation once, in the first
    // element, covers the second too.
    return {view.widthAnchor().constraint(checked(relation), width), view.heightAnchor().constraint(relation, height)};
}

NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, CGSize size) {
    return constraintsForSize(view, relation, size.width, size.height);
}

NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, NSView& other, CGFloat width,
                                       CGFloat height) {
    // With `greaterThanOrEqual` and a width of 20, `view` is at least 20 points wider than
    // `other`.
    return {view.widthAnchor().constraint(checked(relation), other.widthAnchor() + width),
            view.heightAnchor().constraint(relation, other.heightAnchor() + height)};
}

NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, NSView& other, CGSize size) {
    return constraintsForSize(view, relation, other, size.width, size.height);
}

// Only inequalities: they settle neither size nor position, but they do make the superview at
// least large enough for the view.
NSLayoutConstraints constraintsForMinimumSuperviewContent(NSView& view) {
    NSView* superview = view.superview();
    if (!superview)
        return {};
    return {
        view.topAnchor() >= superview->topAnchor(),
        view.bottomAnchor() <= superview->bottomAnchor(),
        view.trailingAnchor() <= superview->trailingAnchor(),
        view.leadingAnchor() >= superview->leadingAnchor(),
    };
}

NSLayoutConstraints constraintsForFillingSuperview(NSView& view) {
    NSView* superview = view.superview();
    if (!superview)
        return {};
    return {
        view.leadingAnchor() == superview->leadingAnchor(),
        view.trailingAnchor() == superview->trailingAnchor(),
        view.topAnchor() == superview->topAnchor(),
        view.bottomAnchor() == superview->bottomAnchor(),
    };
}

NSLayoutConstraints constraintsForSubviewContent(NSView& view) {
    NSLayoutConstraints all;
    for (const auto& subview : view.subviews())
        all = std::move(all) + constraintsForMinimumSuperviewContent(*subview);
    return all;
}

} // namespace orvane
