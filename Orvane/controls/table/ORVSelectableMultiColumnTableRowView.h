#pragma once

#include "Orvane/controls/table/ORVMultiColumnTableRowView.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/Halvex/models/HXTableSelectableItemProtocol.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

/// A multi-column row with a check box in its first column, when that is tagged `select`, bound to one of the host's
/// selectable items.
///
/// The box shows the item's own state, as the item publishes it. A click on the box or on the row writes the new
/// state into the item, then calls `selectAction` and reports the click.
///
/// - Shows: the base row's cells, with a check box in the `select` cell.
/// - States: those of the base row; the box is on, off or mixed as the item is, and disabled with the row or where the
///   item allows no change.
/// - Keys: those of the base row, where a press flips the box.
/// - Accessibility: the row role, with the box's state as its value; pressing the row flips the box.
/// - Reports: the click on the box through `Reporting`, after the item has its new state and `selectAction` has run.
/// - Owner: a table's delegate makes it; it holds its item, which the host also keeps, and follows it until another
///   item is set.
class ORVSelectableMultiColumnTableRowView : public ORVMultiColumnTableRowView {
public:
    ORVSelectableMultiColumnTableRowView(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors,
                                         CGFloat spacing, const NSEdgeInsets& insets);
    ~ORVSelectableMultiColumnTableRowView() override;

    const Reporting& reporting() const { return reporting_; }
    /// With whether the box is now on. It runs before the click is reported.
    std::function<void(bool isOn)> selectAction;

    const Ref<HXTableSelectableItemProtocol>& item() const { return item_; }
    /// Binds the box to the item's state at once. Without an item the box keeps what it shows.
    void setItem(Ref<HXTableSelectableItemProtocol> item);

    /// The box's own state, and nothing else.
    BRXCheckBox::SelectionState selectionState() const { return checkBox_->selectionState(); }
    void setSelectionState(BRXCheckBox::SelectionState state) { checkBox_->setSelectionState(state); }

    /// A row whose box is on or mixed stays highlighted.
    bool backgroundHighlighted() const override;
    bool isHighlightedBySelection() const override;
    /// The box follows, unless an item that allows no change of selection keeps it as it was while the row is enabled.
    void setEnabled(bool enabled) override;

    NSAccessibilityValue accessibilityValue() const override;
    /// Clicks the box.
    bool accessibilityPerformPress() override;

protected:
    /// A subclass that overrides it keeps the binding by calling the base first.
    virtual void updateItem(const Ref<HXTableSelectableItemProtocol>& oldItem);
    /// A person's press, once the box has its new state.
    virtual void selectionPress();
    /// Shows the item's state on the box.
    virtual void updateCheckBoxDueToSelectionChange(HXTableSelectableItemsOverAllSelectionStates state);
    /// Whether the box's column may hide while the row is idle.
    virtual bool selectColumnCanAutohide() const { return false; }

    const Ref<BRXCheckBox>& checkBox() const { return checkBox_; }

    void didConstruct() override;
    void cellDidCreateColumnViews() override;
    bool cellShouldAutohide(std::size_t index, const std::optional<RVOTableColumnTag>& tag) const override;
    bool cellCanAutohide(std::size_t index, const std::optional<RVOTableColumnTag>& tag) const override;
    /// Toggles the item, whatever the box showed.
    void performAction() override;

private:
    void observeItemSelection();

    Reporting reporting_;
    Ref<HXTableSelectableItemProtocol> item_;
    Ref<BRXCheckBox> checkBox_ = make<BRXCheckBox>();
    Disposable selectionDisposable_;
};

} // namespace orvane
