#pragma once

#include "Orvane/controls/selection/ORVSingleSelectionButtonGroup.h"
#include "Orvane/controls/table/ORVListOrderView.h"
#include "Orvane/controls/table/ORVSelectableMultiColumnTableRowView.h"
#include "host/Halvex/reactive/Observable.h"

namespace orvane {

/// The header line of a multi-column table, built from the rows' own descriptors so that its titles line up with
/// their cells.
///
/// A sortable column shows a sort cell, any other column with a header a plain label, and a title may span its
/// neighbours. A `select` column in first place without a sortable header shows the select-all box, which is this
/// row's own check box. Each click on a sort cell publishes the column and its new order in `sortedBy`.
///
/// - Shows: the column titles, sort cells with their arrows, and the select-all box where there is one.
/// - States: one sort cell at most is selected, with its order up or down; the box is on, off or mixed.
/// - Keys: those of its sort cells and of the box.
/// - Accessibility: the row role; its sort cells and the box are each named once among its children.
/// - Reports: the sort choice in `sortedBy`; a click on the box as the selectable row reports it.
/// - Owner: the table container that shows it above its rows.
class ORVMultiColumnTableRowViewHeader : public ORVSelectableMultiColumnTableRowView,
                                         public ORVSingleSelectionButtonGroupDelegate {
public:
    /// The column that the rows are sorted by, and in which direction.
    struct SortOrder {
        RVOTableColumnTag tag;
        ORVListOrder order;
        bool operator==(const SortOrder&) const = default;
    };

    /// The header's height comes from whoever holds it, so `height` changes nothing. With `bottomSpacing`, the
    /// background stops that far above the bottom edge.
    ORVMultiColumnTableRowViewHeader(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors,
                                     CGFloat spacing, const NSEdgeInsets& insets,
                                     std::optional<BRXStatefulSettings<BRXFontSettings>> font,
                                     std::optional<CGFloat> height, std::optional<CGFloat> bottomSpacing);
    /// With the registry's fonts and a background that stops 8 points above the bottom.
    ORVMultiColumnTableRowViewHeader(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors,
                                     CGFloat spacing, const NSEdgeInsets& insets);
    ~ORVMultiColumnTableRowViewHeader() override;

    /// Absent until the first selection of a sort cell, and assigned at each one since, on the main thread.
    Ref<RxObservable<std::optional<SortOrder>>> sortedBy() const { return sortedBy_; }

    /// The leading sort cell of that column.
    Ref<ORVListOrderView> orderView(const RVOTableColumnTag& forTag) const;
    /// As a click on the column's sort cell would. A column without one is ignored.
    void sortBy(const RVOTableColumnTag& tag);
    /// Clears every arrow. `sortedBy` keeps its value.
    void deselectAll();
    void enableOrdering(const RVOTableColumnTag& forTag, bool enable);

    /// The sort cells and the select-all box follow.
    void setEnabled(bool enabled) override;

    void didSelect(BRXStatefulView& button, int at) override;
    void didDeselect(BRXStatefulView& button) override;

    NSAccessibilityRole accessibilityRole() const override { return NSAccessibilityRole::group; }
    Elements accessibilityChildren() const override;

protected:
    void didConstruct() override;
    void cellDidCreateColumnViews() override;
    /// A click between the titles means nothing.
    void performAction() override {}

private:
    Ref<NSView> makeTitle(const RVOColumnView& cell);
    void placeTitle(const Ref<NSView>& title, std::size_t at);

    Ref<ORVSingleSelectionButtonGroup> sortingButtonsGroup_ =
        make<ORVSingleSelectionButtonGroup>(std::vector<Ref<BRXStatefulView>>{}, std::nullopt);
    Ref<Observable<std::optional<SortOrder>>> sortedBy_ = make<Observable<std::optional<SortOrder>>>();
    std::optional<BRXStatefulSettings<BRXFontSettings>> titleFont_;
    std::optional<CGFloat> bottomSpacing_;
};

} // namespace orvane
