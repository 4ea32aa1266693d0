/*
 * Adds separators and arrows to a view, or wraps the view in a coloured fill, and returns the new
 * view so that the caller can adjust it. Separators and arrows are made in two steps: a private
 * helper creates the piece and adds it as a subview, then the public function pins it to the
 * edges. The functions at the end translate between an arrow's rotation and the collapsed state,
 * so the rotation itself is the only record of that state.
 */
#include "Orvane/foundation/views/Decorations.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

Ref<BRXSeparator> addSeparator(NSView& view, bool isHorizontal) {
    auto separator = make<BRXSeparator>();
    separator->style().apply({.isHorizontal = isHorizontal});
    // Must come before the callers activate their constraints: Auto Layout rejects a constraint
    // between views that have no common ancestor.
    addAutolayoutSubviews(view, {separator});
    return separator;
}

Ref<BRXAccessoriesArrowView> addArrow(NSView& view) {
    auto arrow = make<BRXAccessoriesArrowView>(BRXAccessoriesArrowView::Settings{
        .colors = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary),
        .rotation = BRXRotation::zero,
    });
    addAutolayoutSubviews(view, {arrow});
    return arrow;
}

} // namespace

Ref<BRXFillView> addBackgroundFillView(NSView& view, const NSColor& withColor,
                                       const BRXCornerSettings& cornerSettings) {
    auto fill = make<BRXFillView>(BRXFillView::Settings{.background = withColor, .corner = cornerSettings});
    emplaceContentView(*fill, &view, true);
    return fill;
}

Ref<BRXSeparator> addHorizontalSeparator(NSView& view, NSLayoutAttribute allignedTo, SeparatorInsets insets) {
    auto separator = addSeparator(view, true);
    // The right inset is subtracted because the line has to end before the trailing edge. Insets
    // of 16 and 8 in a view 200 wide give a line from 16 to 192.
    NSLayoutConstraint::activate({
        separator->leadingAnchor() == view.leadingAnchor() + insets.left,
        separator->trailingAnchor() == view.trailingAnchor() - insets.right,
        separator->anchor(allignedTo) == view.anchor(allignedTo),
    });
    return separator;
}

Ref<BRXSeparator> addVerticalSeparator(NSView& view, HorizontalAlignment allignedTo) {
    auto separator = addSeparator(view, false);
    const NSLayoutAttribute side = viewAlignment(allignedTo);
    NSLayoutConstraint::activate({
        separator->topAnchor() == view.topAnchor(),
        separator->bottomAnchor() == view.bottomAnchor(),
        separator->anchor(side) == view.anchor(side),
    });
    return separator;
}

Ref<BRXAccessoriesArrowView> addAccessoryArrow(NSView& view, CGFloat width, CGFloat height, CGFloat trailing) {
    auto arrow = addArrow(view);
    // `trailing` is added here, whereas the overload with insets subtracts its right one: -12 here
    // places the trailing edge where a right inset of 12 does there.
    NSLayoutConstraint::activate({
        arrow->heightAnchor() == width,
        arrow->widthAnchor() == height,
        arrow->centerYAnchor() == view.centerYAnchor(),
        arrow->trailingAnchor() == view.trailingAnchor() + trailing,
    });
    return arrow;
}

Ref<BRXAccessoriesArrowView> addAccessoryArrow(NSView& view, const NSEdgeInsets& insets) {
    auto arrow = addArrow(view);
    // With four edges pinned, the arrow's size follows the view: insets of 12 in a view of 40 by
    // 40 leave 16 by 16.
    NSLayoutConstraint::activate({
        arrow->topAnchor() == view.topAnchor() + insets.top,
        arrow->trailingAnchor() == view.trailingAnchor() - insets.right,
        arrow->bottomAnchor() == view.bottomAnchor() - insets.bottom,
        arrow->leadingAnchor() == view.leadingAnchor() + insets.left,
    });
    return arrow;
}

bool expanded(const BRXAccessoriesArrowView& arrow) {
    return !collapsed(arrow);
}

void setExpanded(BRXAccessoriesArrowView& arrow, bool expanded) {
    setCollapsed(arrow, !expanded);
}

bool collapsed(const BRXAccessoriesArrowView& arrow) {
    // A rotation other than down counts as expanded, as `expanded` is the plain negation of this.
    return arrow.rotation() == BRXRotation::down;
}

void setCollapsed(BRXAccessoriesArrowView& arrow, bool collapsed) {
    arrow.setRotation(collapsed ? BRXRotation::down : BRXRotation::up);
}

} // namespace orvane
