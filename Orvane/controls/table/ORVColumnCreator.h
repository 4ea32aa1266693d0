#pragma once

#include "Orvane/controls/table/RVOColumnView.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// The stack that holds a row's cells, so that building the cells again finds and replaces it.
///
/// - Shows: the row's cells side by side, between the row's insets, each as wide as its column.
/// - States: none.
/// - Keys: none.
/// - Accessibility: none of its own; its cells carry theirs.
/// - Reports: none.
/// - Owner: the row that `populate` puts it in, which keeps it until the next call replaces it.
class ORVColumnCreatorPrivateStackView final : public NSStackView {
public:
    using NSStackView::NSStackView;
};

/// Makes the cells of a multi-column row and fixes their widths: a fixed column is as wide as its descriptor says,
/// and the weighted ones share the rest in proportion to their weights. A weight of zero or less takes no share.
namespace ORVColumnCreator {

/// Puts one new cell per descriptor into `view`, between the insets, in place of the cells of an earlier call, and
/// returns them in order.
std::vector<Ref<RVOColumnView>> populate(NSView& view, const std::vector<RVOTableColumnDescriptor>& with,
                                         CGFloat spacing, const NSEdgeInsets& insets);

} // namespace ORVColumnCreator
} // namespace orvane
