#pragma once

#include "Orvane/controls/table/ORVScrollView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/tables/NSTableView.h"

namespace orvane {

class ORVMultiColumnTableRowViewHeader;

/// What the table and the outline containers share: a header area over a scroll view that holds the list, a switch
/// between scrolling and growing to the list's full height, and enabling the rows in sight together with the list.
///
/// - Shows: the header area over the list.
/// - States: scrolling or grown; enabled or disabled.
/// - Keys: those of its list.
/// - Accessibility: a group around the header and the scroll view.
/// - Reports: none of its own.
/// - Owner: the screen that shows the table or outline made from it.
class ORVTableContainerBase : public BRXFillView {
public:
    /// Without scrolling, the container is as tall as the list and wheel turns go to the views around it.
    bool scrollable() const { return scrollable_; }
    void setScrollable(bool scrollable);

    /// Asks again for the views of those rows, or of all rows without any.
    void reloadData(const std::optional<IndexSet>& rows = std::nullopt);
    /// Does nothing when the list is enabled or disabled already. Rows made later are not told.
    virtual void enable(bool enable);

protected:
    ORVTableContainerBase(Ref<ORVScrollView> scrollView, Ref<NSTableView> list, bool scrollerOutOfBounds);

    /// The header, which the container makes as high as a row, or none.
    void showHeader(Ref<NSView> view);
    /// Gives a header that is shown already the new row height.
    void keepHeader();
    NSView* headerContent() const;
    /// The multi-column header; asking for one while there is none is a programming error.
    static ORVMultiColumnTableRowViewHeader& asMultiColumnHeader(NSView* view);
    /// Passes the enabled state to the rows with views in sight, or to those given.
    void enableRows(bool enable, const std::optional<IndexSet>& rows = std::nullopt);

    const Ref<NSTableView>& list() const { return list_; }
    const Ref<ORVScrollView>& containerScrollView() const { return scrollView_; }
    const Ref<NSView>& headerContainer() const { return headerContainer_; }

private:
    void updateScrollable();

    bool scrollable_ = true;
    Ref<ORVScrollView> scrollView_;
    Ref<NSView> headerContainer_ = make<NSView>();
    Ref<NSLayoutConstraint> constraintBottomTableView_;
    Ref<NSLayoutConstraint> constraintHeightHeader_;
    Ref<NSTableView> list_;
};

} // namespace orvane
