#include "Orvane/controls/table/ORVOutlineView.h"

namespace orvane {
namespace {

/// Rows across the whole width, at every level, and no triangles.
class OutlineView final : public NSOutlineView {
public:
    CGRect frameOfCell(int row) const override {
        const CGRect cell = NSOutlineView::frameOfCell(row);
        return {0, cell.minY(), bounds().width(), cell.height()};
    }
    CGRect frameOfOutlineCell(int) const override { return {}; }
};

Ref<NSOutlineView> configured(Ref<NSOutlineView> outlineView) {
    if (outlineView)
        return outlineView;
    const auto made = make<OutlineView>();
    made->setTranslatesAutoresizingMaskIntoConstraints(true);
    return made;
}

} // namespace

ORVOutlineView::ORVOutlineView(bool scrollerOutOfBounds, Ref<NSOutlineView> outlineView)
    : ORVTableContainerBase(make<ORVScrollView>(), configured(std::move(outlineView)), scrollerOutOfBounds) {}

void ORVOutlineView::setup(Weak<NSOutlineViewDataSource> dataSource, Weak<NSOutlineViewDelegate> delegate,
                           CGFloat rowHeight, Ref<NSView> headerView) {
    const auto outline = outlineView();
    // The height first, so that the rows are counted and measured once.
    outline->setRowHeight(rowHeight);
    outline->setDataSource(std::move(dataSource), std::move(delegate));
    if (headerView)
        setHeader(std::move(headerView));
    else
        keepHeader();
}

void ORVOutlineView::setHeader(Ref<NSView> view) {
    headerView_ = view;
    showHeader(std::move(view));
}

void ORVOutlineView::setExpanded(bool expanded, const Ref<Object>& toItem) {
    orvane::setExpanded(*outlineView(), expanded, toItem);
}

void setExpanded(NSOutlineView& outlineView, bool expanded, const Ref<Object>& toItem) {
    // Tab finds its way through the rows as they are, so those shown or hidden need no further step.
    if (expanded)
        outlineView.expandItem(toItem);
    else
        outlineView.collapseItem(toItem);
}

} // namespace orvane
