/*
 * Builds a row's cells in a stack of their own and ties their widths together. `populate` drops
 * the stack of an earlier call, which it finds by its private type, then makes the new cells and
 * constrains them. The width of the heaviest weighted column is left open for the layout to
 * settle.
 */
#include "Orvane/controls/table/ORVColumnCreator.h"

#include <algorithm>

namespace orvane::ORVColumnCreator {
namespace {

using Autoresizing = RVOTableColumnDescriptor::Autoresizing;

Ref<RVOColumnView> makeCell(const RVOTableColumnDescriptor& descriptor) {
    auto cell = make<RVOColumnView>();
    cell->setColumnTag(descriptor.tag);
    cell->setAutoHide(descriptor.autohide);
    cell->setHeader(descriptor.header);
    return cell;
}

// Cells and descriptors are matched by index, so both lists must have the same length and order.
NSLayoutConstraints widthConstraints(const std::vector<Ref<RVOColumnView>>& cells,
                                     const std::vector<RVOTableColumnDescriptor>& descriptors) {
    NSLayoutConstraints constraints;
    std::vector<std::size_t> weighted;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (descriptors[index].autoresizing == Autoresizing::fixed)
            constraints.push_back(cells[index]->widthAnchor() == descriptors[index].value);
        else
            weighted.push_back(index);
    }
    // The search below needs at least one entry, as its result is dereferenced.
    if (weighted.empty())
        return constraints;

    // The heaviest, or the leading one of the heaviest, takes what is left, and the others follow it.
    const std::size_t reference = *std::ranges::max_element(weighted, [&](std::size_t first, std::size_t second) {
        return descriptors[first].value < descriptors[second].value;
    });
    const CGFloat referenceWeight = descriptors[reference].value;
    for (const std::size_t index : weighted) {
        if (index == reference)
            continue;
        // Weights 3, 1 and -2 give the second column a third of the first one's width and the last
        // one none. If the heaviest weight is zero or less, nothing is divided: the others get no
        // width and the reference still takes the rest.
        const CGFloat share =
            referenceWeight > 0 ? std::max<CGFloat>(descriptors[index].value, 0) / referenceWeight : 0;
        constraints.push_back(cells[index]->widthAnchor() == cells[reference]->widthAnchor() * share);
    }
    return constraints;
}

} // namespace

std::vector<Ref<RVOColumnView>> populate(NSView& view, const std::vector<RVOTableColumnDescriptor>& with,
                                         CGFloat spacing, const NSEdgeInsets& insets) {
    for (const auto& subview : view.subviews()) {
        if (const auto former = subview.as<ORVColumnCreatorPrivateStackView>()) {
            // There is at most one, as each call removes the former before adding its own.
            former->removeFromSuperview();
            break;
        }
    }
    if (with.empty())
        return {};

    const auto stack = make<ORVColumnCreatorPrivateStackView>();
    stack->setSpacing(spacing);
    stack->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);
    stack->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::vertical);
    // A hidden cell keeps its place, so the columns beside it do not shift.
    stack->setDetachesHiddenViews(false);
    emplaceContentView(view, stack, true, insets);

    std::vector<Ref<RVOColumnView>> cells;
    cells.reserve(with.size());
    for (const auto& descriptor : with)
        cells.push_back(makeCell(descriptor));
    stack->setViews(NSViews(cells.begin(), cells.end()), NSStackViewGravity::center);
    // Only now, as constraints between cells need a common ancestor, which the stack gives them.
    NSLayoutConstraint::activate(widthConstraints(cells, with));
    return cells;
}

} // namespace orvane::ORVColumnCreator
