/*
 * Comparisons of anchors, or of a dimension with a number, become constraints here that still have
 * to be activated. A factor and an offset are carried over from the right-hand anchor, while a
 * comparison with a number folds the left side's own into the constant.
 */
#include "platform/views/layout/NSLayoutAnchor.h"

#include "platform/views/NSView.h"

namespace orvane {

using Item = NSLayoutConstraint::Item;

template <AnchorKind kind>
Ref<NSLayoutConstraint> NSLayoutAnchor<kind>::constraint(NSLayoutRelation relation, const NSLayoutAnchor& other) const {
    if (multiplier != 1 || constant != 0)
        fatalError("Offsets and factors belong on the right of a constraint");
    return make<NSLayoutConstraint>(Item{view, attribute}, relation, Item{other.view, other.attribute},
                                    other.multiplier, other.constant);
}

template <AnchorKind kind>
Ref<NSLayoutConstraint> NSLayoutAnchor<kind>::constraint(NSLayoutRelation relation, CGFloat value) const {
    // Solved for the bare attribute, with no second item: `width * 2 + 10 == 110` is stored as
    // width == (110 - 10) / 2 = 50.
    return make<NSLayoutConstraint>(Item{view, attribute}, relation, std::nullopt, 1, (value - constant) / multiplier);
}

// The templates are defined in this file alone, so a kind has to be instantiated here for others
// to link to it.
template struct NSLayoutAnchor<AnchorKind::x>;
template struct NSLayoutAnchor<AnchorKind::y>;
template struct NSLayoutAnchor<AnchorKind::dimension>;
template struct NSLayoutAnchor<AnchorKind::any>;

Ref<NSLayoutConstraint> operator==(const NSLayoutDimension& dimension, CGFloat value) {
    return dimension.constraint(NSLayoutRelation::equal, value);
}

Ref<NSLayoutConstraint> operator<=(const NSLayoutDimension& dimension, CGFloat value) {
    return dimension.constraint(NSLayoutRelation::lessThanOrEqual, value);
}

Ref<NSLayoutConstraint> operator>=(const NSLayoutDimension& dimension, CGFloat value) {
    return dimension.constraint(NSLayoutRelation::greaterThanOrEqual, value);
}

} // namespace orvane
