/*
 * Turns placement rules into Auto Layout constraints. A rule holds one of three things: filling,
 * aligning or a custom generator. `horizontalConstraints` and `verticalConstraints` branch on
 * that, and `constraints` joins their results. `emplace` alone changes the hierarchy and activates
 * anything. The aligned cases mix required limits with weaker priorities, so a view gives up its
 * preferred size or centre when room is short.
 */
#include "UIToolKit/EmplacementRules.h"

#include "UIToolKit/Constraints.h"

namespace orvane {
namespace {

// Weak enough to yield to the required limits below without a conflict.
constexpr LayoutPriority wish = NSLayoutPriority::defaultLow;
/// Above the wish for a maximum size and above a view's content hugging.
constexpr LayoutPriority stretch = wish + 1;

// For 300, the view tries to be 300 long and is never longer; where a required limit leaves only
// 200, the wish gives way and it gets 200.
NSLayoutConstraints maximum(const NSLayoutDimension& dimension, std::optional<CGFloat> length) {
    if (!length)
        return {};
    return {with(dimension == *length, wish), dimension <= *length};
}

// In a superview 500 wide with no offsets, a natural view with a maximum of 300 runs from 0 to
// 300: the pull towards 500 is stronger than the wish for a width, but the maximum is required. In
// one 200 wide it runs from 0 to 200.
NSLayoutConstraints alignedConstraints(NSView& view, NSView& to, const HorizontalEmplacementRule::Aligned& rule) {
    const auto leading = to.leadingAnchor() + rule.offsets.leadingOffset;
    const auto trailing = to.trailingAnchor() - rule.offsets.trailingOffset;
    switch (rule.alignment) {
    case HorizontalAlignment::natural:
        return {view.leadingAnchor() == leading, view.trailingAnchor() <= trailing,
                with(view.trailingAnchor() == trailing, stretch)};
    case HorizontalAlignment::invertedNatural:
        // The mirror of the natural case: the trailing edge is fixed and the leading one reaches
        // outwards.
        return {view.leadingAnchor() >= leading, with(view.leadingAnchor() == leading, stretch),
                view.trailingAnchor() == trailing};
    case HorizontalAlignment::center: break;
    }
    // Centring is only a wish, so uneven offsets can push the view aside. With 400 points, a
    // leading offset of 100 and a view that insists on a width of 300, the centred start of 50 is
    // not allowed and the view starts at 100.
    return {with(view.centerXAnchor() == to.centerXAnchor(), wish), view.leadingAnchor() >= leading,
            view.trailingAnchor() <= trailing};
}

// Has no counterpart to the horizontal stretch, so nothing here pulls the view towards the
// opposite edge.
NSLayoutConstraints alignedConstraints(NSView& view, NSView& to, const VerticalEmplacementRule::Aligned& rule) {
    const auto top = to.topAnchor() + rule.offsets.topOffset;
    const auto bottom = to.bottomAnchor() - rule.offsets.bottomOffset;
    switch (rule.alignment) {
    case NSLayoutAttribute::top: return {view.topAnchor() == top, view.bottomAnchor() <= bottom};
    case NSLayoutAttribute::bottom: return {view.topAnchor() >= top, view.bottomAnchor() == bottom};
    case NSLayoutAttribute::centerY:
        return {with(view.centerYAnchor() == to.centerYAnchor(), wish), view.topAnchor() >= top,
                view.bottomAnchor() <= bottom};
    // The attribute type has many more values than the three that make sense here.
    default: fatalError();
    }
}

} // namespace

HorizontalEmplacementRule HorizontalEmplacementRule::fullContent(HorizontalAlignmentOffsets offsets) {
    return {FullContent{offsets}};
}

HorizontalEmplacementRule HorizontalEmplacementRule::aligned(HorizontalAlignment alignment,
                                                             HorizontalAlignmentOffsets offsets,
                                                             std::optional<CGFloat> maxWidth) {
    return {Aligned{alignment, offsets, maxWidth}};
}

HorizontalEmplacementRule HorizontalEmplacementRule::custom(Custom generator) {
    return {std::move(generator)};
}

VerticalEmplacementRule VerticalEmplacementRule::fullContent(VerticalAlignmentOffsets offsets) {
    return {FullContent{offsets}};
}

VerticalEmplacementRule VerticalEmplacementRule::aligned(NSLayoutAttribute alignment, VerticalAlignmentOffsets offsets,
                                                         std::optional<CGFloat> maxHeight) {
    return {Aligned{alignment, offsets, maxHeight}};
}

VerticalEmplacementRule VerticalEmplacementRule::custom(Custom generator) {
    return {std::move(generator)};
}

NSLayoutConstraints horizontalConstraints(NSView& view, NSView& to, const HorizontalEmplacementRule& rule) {
    if (const auto* full = std::get_if<HorizontalEmplacementRule::FullContent>(&rule.value)) {
        // Offsets of 10 and 20 in a superview 300 wide put the edges at 10 and 280, which makes
        // the view 270 wide.
        return {view.leadingAnchor() == to.leadingAnchor() + full->offsets.leadingOffset,
                view.trailingAnchor() == to.trailingAnchor() - full->offsets.trailingOffset};
    }
    if (const auto* aligned = std::get_if<HorizontalEmplacementRule::Aligned>(&rule.value))
        return alignedConstraints(view, to, *aligned) + maxWidthConstraint(view, aligned->maxWidth);
    // The one alternative left. The generator's constraints are returned as they are, with no
    // maximum added.
    return std::get<HorizontalEmplacementRule::Custom>(rule.value)->constraints(view, to);
}

NSLayoutConstraints verticalConstraints(NSView& view, NSView& to, const VerticalEmplacementRule& rule) {
    if (const auto* full = std::get_if<VerticalEmplacementRule::FullContent>(&rule.value)) {
        return {view.topAnchor() == to.topAnchor() + full->offsets.topOffset,
                view.bottomAnchor() == to.bottomAnchor() - full->offsets.bottomOffset};
    }
    if (const auto* aligned = std::get_if<VerticalEmplacementRule::Aligned>(&rule.value))
        return alignedConstraints(view, to, *aligned) + maxHeightConstraint(view, aligned->maxHeight);
    return std::get<VerticalEmplacementRule::Custom>(rule.value)->constraints(view, to);
}

NSLayoutConstraints constraints(NSView& view, NSView& to, const HorizontalEmplacementRule& horizontal,
                                const VerticalEmplacementRule& vertical) {
    auto first = horizontalConstraints(view, to, horizontal);
    return std::move(first) + verticalConstraints(view, to, vertical);
}

NSLayoutConstraints maxWidthConstraint(NSView& view, std::optional<CGFloat> maxWidth) {
    return maximum(view.widthAnchor(), maxWidth);
}

NSLayoutConstraints maxHeightConstraint(NSView& view, std::optional<CGFloat> maxHeight) {
    return maximum(view.heightAnchor(), maxHeight);
}

// `view` may be among the subviews that are removed: the `Ref` held here keeps it alive until it
// is added again.
void emplace(NSView& container, Ref<NSView> view, const HorizontalEmplacementRule& horizontal,
             const VerticalEmplacementRule& vertical, bool removeCurrent) {
    if (removeCurrent) {
        // Walks a copy, because each removal changes the container's own list.
        for (const auto& subview : NSViews(container.subviews()))
            subview->removeFromSuperview();
    }
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Has to come before the activation, which needs both views in one hierarchy.
    container.addSubview(view);
    NSLayoutConstraint::activate(constraints(*view, container, horizontal, vertical));
}

} // namespace orvane
