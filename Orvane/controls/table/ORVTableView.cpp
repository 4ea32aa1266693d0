/*
 * Turns the shared container into a table: it supplies the list, connects its data source and
 * delegate, and extends enabling to the header.
 */
#include "Orvane/controls/table/ORVTableView.h"

#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"

namespace orvane {
namespace {

Ref<NSTableView> configured(Ref<NSTableView> tableView) {
    if (tableView)
        return tableView;
    auto made = make<NSTableView>();
    ORVTableView::configure(*made);
    return made;
}

} // namespace

ORVTableView::ORVTableView(bool scrollerOutOfBounds, Ref<NSTableView> tableView)
    : ORVTableContainerBase(make<ORVScrollView>(), configured(std::move(tableView)), scrollerOutOfBounds) {}

void ORVTableView::configure(NSTableView& tableView) {
    // One column, which takes the keyboard while enabled and marks its focus on the rows, is what a table is here.
    tableView.setTranslatesAutoresizingMaskIntoConstraints(true);
}

void ORVTableView::setup(Weak<NSTableViewDataSource> dataSource, Weak<NSTableViewDelegate> delegate, CGFloat rowHeight,
                         Ref<NSView> headerView) {
    list()->setDataSource(std::move(dataSource));
    list()->setDelegate(std::move(delegate));
    // Must come before the header calls below, which read it: a row height of 28 gives a header
    // area of 28.
    list()->setRowHeight(rowHeight);
    if (headerView)
        showHeader(std::move(headerView));
    else
        keepHeader();
}

void ORVTableView::enable(bool enable) {
    // Tested before the base call, which changes the very state that is read here.
    if (list()->isEnabled() == enable)
        return;
    ORVTableContainerBase::enable(enable);
    if (auto* header = dynamic_cast<BRXSimpleButton*>(headerContent()))
        header->setEnabled(enable);
}

void ORVTableView::scrollToBottom() {
    // Rows count from zero, so ten rows scroll to row 9, and an empty table would otherwise ask
    // for row -1.
    if (list()->numberOfRows() > 0)
        list()->scrollRowToVisible(list()->numberOfRows() - 1);
}

} // namespace orvane
