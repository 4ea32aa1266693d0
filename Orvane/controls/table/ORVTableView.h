#pragma once

#include "Orvane/controls/table/ORVTableContainerBase.h"

namespace orvane {

/// A ready-made multi-column table: an optional header, usually a header row, over a scrolling one-column table whose
/// delegate gives each row a multi-column row as its view.
///
/// - Shows: the header area, then the rows that its delegate makes, scrolling or at their full height.
/// - States: scrolling or grown to the list; enabled or disabled together with the rows in sight.
/// - Keys: the table's own: the arrows, Page Up and Page Down, Home and End move the focus from row to row.
/// - Accessibility: a group around the header and a table, whose rows are those that the delegate makes.
/// - Reports: none of its own; the rows report.
/// - Owner: the screen that shows it; it holds its data source and delegate weakly.
class ORVTableView final : public ORVTableContainerBase {
public:
    /// A table view that is given is used as it comes; otherwise a new one is prepared with `configure`.
    ORVTableView(bool scrollerOutOfBounds, Ref<NSTableView> tableView = nullptr);

    /// Readies a table for a container: it places itself, and it takes the keyboard's focus without a ring.
    static void configure(NSTableView& tableView);

    /// A header view makes the header area as high as a row. Without one, a header that is shown already stays
    /// and takes the new height.
    void setup(Weak<NSTableViewDataSource> dataSource, Weak<NSTableViewDelegate> delegate, CGFloat rowHeight,
               Ref<NSView> headerView);
    /// Without a view, the header area goes down to nothing.
    void setHeader(Ref<NSView> view) { showHeader(std::move(view)); }
    /// A programming error unless the header is a header row.
    ORVMultiColumnTableRowViewHeader& headerViewMultiColumn() const { return asMultiColumnHeader(headerContent()); }

    const Ref<ORVScrollView>& scrollView() const { return containerScrollView(); }
    NSScroller& scroller() const { return scrollView()->verticalScroller(); }
    const Ref<NSTableView>& tableView() const { return list(); }

    /// The header row follows too.
    void enable(bool enable) override;
    /// Only the rows that have views; the table, its scrolling and its header stay as they are.
    void enable(const IndexSet& rows, bool enable) { enableRows(enable, rows); }
    void scrollToBottom();
};

} // namespace orvane
