#pragma once

#include "platform/views/layout/NSLayoutConstraint.h"

namespace orvane {

enum class AnchorKind { x, y, dimension, any };

/// An edge, centre or size of a view, scaled and offset. Comparing two of a kind makes a constraint, not yet active:
///
///     label->topAnchor() == icon->bottomAnchor() + 8
///     label->widthAnchor() <= widthAnchor() * 0.5
///
/// Offsets and factors belong on the right. An anchor borrows its view, so it is for the expression it is made in.
template <AnchorKind kind>
struct NSLayoutAnchor {
    NSView* view{};
    NSLayoutAttribute attribute{};
    CGFloat multiplier = 1;
    CGFloat constant = 0;

    NSLayoutAnchor operator+(CGFloat offset) const { return {view, attribute, multiplier, constant + offset}; }
    NSLayoutAnchor operator-(CGFloat offset) const { return *this + -offset; }
    NSLayoutAnchor operator*(CGFloat factor) const { return {view, attribute, multiplier * factor, constant * factor}; }

    Ref<NSLayoutConstraint> constraint(NSLayoutRelation relation, const NSLayoutAnchor& other) const;
    Ref<NSLayoutConstraint> constraint(NSLayoutRelation relation, CGFloat value) const;

    Ref<NSLayoutConstraint> operator==(const NSLayoutAnchor& other) const {
        return constraint(NSLayoutRelation::equal, other);
    }
    Ref<NSLayoutConstraint> operator<=(const NSLayoutAnchor& other) const {
        return constraint(NSLayoutRelation::lessThanOrEqual, other);
    }
    Ref<NSLayoutConstraint> operator>=(const NSLayoutAnchor& other) const {
        return constraint(NSLayoutRelation::greaterThanOrEqual, other);
    }
};

using NSLayoutXAxisAnchor = NSLayoutAnchor<AnchorKind::x>;
using NSLayoutYAxisAnchor = NSLayoutAnchor<AnchorKind::y>;
using NSLayoutDimension = NSLayoutAnchor<AnchorKind::dimension>;

Ref<NSLayoutConstraint> operator==(const NSLayoutDimension& dimension, CGFloat value);
Ref<NSLayoutConstraint> operator<=(const NSLayoutDimension& dimension, CGFloat value);
Ref<NSLayoutConstraint> operator>=(const NSLayoutDimension& dimension, CGFloat value);

} // namespace orvane
