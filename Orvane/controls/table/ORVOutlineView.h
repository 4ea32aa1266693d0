#pragma once

#include "Orvane/controls/table/ORVTableContainerBase.h"
#include "platform/views/tables/NSOutlineView.h"

namespace orvane {

/// The table container's twin for hierarchies. Its own outline view gives every row the full width and shows no
/// disclosure triangles, so items open and close only through `setExpanded` or the screen's own controls.
///
/// - Shows: the header area, then the visible items of the hierarchy, scrolling or at their full height.
/// - States: each item open or closed; scrolling or grown to the list; enabled or disabled with the rows in sight.
/// - Keys: those of a table, and the arrow towards the end of the line opens an item and the other closes it.
/// - Accessibility: a group around the header and an outline.
/// - Reports: none of its own; the rows report.
/// - Owner: the screen that shows it; it holds its data source and delegate weakly.
class ORVOutlineView final : public ORVTableContainerBase {
public:
    /// An outline view that is given is used as it comes, with its own indentation and triangles.
    ORVOutlineView(bool scrollerOutOfBounds, Ref<NSOutlineView> outlineView = nullptr);

    /// A header view makes the header area as high as a row. Without one, a header that is shown already stays
    /// and takes the new height.
    void setup(Weak<NSOutlineViewDataSource> dataSource, Weak<NSOutlineViewDelegate> delegate, CGFloat rowHeight,
               Ref<NSView> headerView);
    const Ref<NSView>& headerView() const { return headerView_; }
    /// Without a view, the header area goes down to nothing.
    void setHeader(Ref<NSView> view);
    /// A programming error unless the header is a header row.
    ORVMultiColumnTableRowViewHeader& headerViewMultiColumn() const { return asMultiColumnHeader(headerView_.get()); }

    NSScrollView& scrollView() const { return *containerScrollView(); }
    Ref<NSOutlineView> outlineView() const { return list().as<NSOutlineView>(); }

    /// An item that is unknown, or already so, stays as it is.
    void setExpanded(bool expanded, const Ref<Object>& toItem);

private:
    Ref<NSView> headerView_;
};

/// Expands or collapses the item.
void setExpanded(NSOutlineView& outlineView, bool expanded, const Ref<Object>& toItem);

} // namespace orvane
