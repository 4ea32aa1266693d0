#pragma once

#include "platform/views/NSView.h"

#include <cmath>
#include <map>
#include <set>

namespace orvane {

class NSTableRowView;
class NSTableView;

using IndexSet = std::set<int>;

class NSTableViewDataSource {
public:
    virtual int numberOfRows(NSTableView& tableView) = 0;

protected:
    ~NSTableViewDataSource() = default;
};

class NSTableViewDelegate {
public:
    /// Asked as the row comes into sight. Try `makeView` before making one. The view is made to fill the row.
    virtual Ref<NSView> viewForRow(NSTableView& tableView, int row) = 0;
    /// A delegate that gives the first row no height is not asked about the others: all take the table's.
    virtual std::optional<CGFloat> heightOfRow(NSTableView&, int) { return std::nullopt; }

protected:
    ~NSTableViewDelegate() = default;
};

/// A list of rows in one column, of which only those in sight have views.
///
/// It is as high as its rows, up to `tallestFrame`. While it translates its autoresizing mask it also places itself,
/// across the top of a flipped superview. A row that doesn't exist is never an error.
///
/// Rows that reach further down than `tallestFrame` are more than layout can measure, so the table then stands for
/// them in proportion: as it is scrolled through its frame, its rows pass at the rate that brings the last of them into
/// sight at the end. Its rectangles and rows are those of its frame as they are shown.
class NSTableView : public NSView {
public:
    /// From `first` up to `end`.
    struct RowRange {
        int first = 0, end = 0;

        bool contains(int row) const { return row >= first && row < end; }
        bool operator==(const RowRange&) const = default;
    };

    /// Points: well within what layout constants hold.
    static constexpr CGFloat tallestFrame = 80'000'000;

    NSTableView();
    ~NSTableView() override;

    /// Setting either reloads the table.
    void setDataSource(Weak<NSTableViewDataSource> dataSource);
    Ref<NSTableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(Weak<NSTableViewDelegate> delegate);
    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height);
    /// A disabled table ignores keys and clicks. The views of its rows are not told.
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);

    /// Counts the rows now, and asks for the views at the next layout.
    void reloadData();
    /// Asks again for the views of these rows.
    void reloadData(const IndexSet& rows);
    /// As of the last reload.
    int numberOfRows() const { return rowCount_; }

    /// A view with that identifier that is out of sight, prepared for reuse, or null.
    Ref<NSView> makeView(const NSUserInterfaceItemIdentifier& identifier);
    /// Null for a row that has no view at present. None is made.
    NSView* viewAtRow(int row) const;
    /// The row that a view lies in.
    std::optional<int> rowForView(const NSView& view) const;

    CGRect rectOfRow(int row) const;
    /// Where in `rectOfRow` the delegate's view goes, as for a left-to-right layout.
    virtual CGRect frameOfCell(int row) const { return rectOfRow(row); }
    RowRange rowsIn(const CGRect& rect) const;
    void scrollRowToVisible(int row);

    /// The row that the keyboard is at.
    std::optional<int> selectedRow() const { return selectedRow_; }
    void selectRow(std::optional<int> row);

    bool isFlipped() const override { return true; }
    CGSize intrinsicContentSize() const override;
    bool acceptsFirstResponder() const override { return isEnabled_; }
    bool canBecomeKeyView() const override;
    /// Only the current row, or else the first in sight: the arrows go from row to row.
    NSViews subviewsInKeyViewLoop() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void focusMarkingDidChange() override { setNeedsLayout(); }
    bool mouseDown(const NSEvent& event) override;
    bool keyDown(const NSEvent& event) override;
    bool isAccessibilityEnabled() const override { return isEnabled_; }
    int accessibilityRowCount() const override;
    Ref<NSAccessibility> accessibilityRowAt(int row) override;
    std::vector<int> accessibilitySelectedRows() const override;

protected:
    void layout() override;
    Elements defaultAccessibilityChildren() const override;
    void viewDidMoveToSuperview() override;
    void viewDidMoveToWindow() override;

    // Where the rows come from. An outline has its own answers.

    virtual int loadRows();
    virtual std::optional<CGFloat> loadHeight(int row);
    virtual Ref<NSView> loadView(int row);
    virtual void decorate(NSTableRowView&, int) {}

    /// Runs a change of the rows now or, from inside the delegate, as soon as that has returned.
    void changeRows(std::function<void()> change);
    /// Says that after `row`, `removed` rows have given way to `inserted` ones. The other rows keep their views and
    /// heights: only the new ones are measured.
    void didReplaceRows(int row, int removed, int inserted);
    /// The row that has the focus in it, or else the selected one.
    std::optional<int> currentRow() const;
    /// Whether the row has been given a view, also one for a screen reader only, or is being given one.
    bool isRowInSight(int row) const {
        return rowsInSight_.contains(row) || rowBeingAdded_ == row || readerRows_.contains(row);
    }
    void moveKeyboardTo(int row);

private:
    /// From the top of the first row, as if the frame were as high as all of them.
    CGFloat topOfRow(int row) const;
    CGFloat frameHeight() const { return std::fmin(topOfRow(rowCount_), tallestFrame); }
    /// How far the rows have moved up beyond the scrolling of the frame; 0 unless they are taller than it. Returns
    /// whether that changed.
    bool updateShift();
    /// Asks the delegate, and keeps the answer within bounds.
    CGFloat rowHeightToUse(int row);
    void measureRows();
    void rowHeightsDidChange();
    void placeSelf();
    /// Returns whether any row came or went.
    bool updateRowsInSight();
    /// From the delegate's view, or one that it lent back.
    Ref<NSTableRowView> makeRowView(int row);
    void addRow(int row);
    void forgetReaderRows();
    void placeRow(NSTableRowView& rowView, int row);
    void retireRows(const std::function<bool(int)>& isRetired);

    Weak<NSTableViewDataSource> dataSource_;
    Weak<NSTableViewDelegate> delegate_;
    CGFloat rowHeight_ = 24;
    bool isEnabled_ = true;
    int rowCount_ = 0;
    /// The lower edge of each row. Empty when all are `rowHeight_` high.
    std::vector<CGFloat> rowBottoms_;
    std::optional<int> selectedRow_;
    /// The keyboard came in while no row was in sight, as when taking it scrolls the table into view: the first row
    /// that shows is then selected.
    bool selectsFirstRowInSight_ = false;
    CGFloat shift_ = 0;
    /// The top of the part in sight for which `shift_` was worked out.
    std::optional<CGFloat> shiftedAt_;

    std::map<int, Ref<NSTableRowView>> rowsInSight_;
    /// These stay in the table, hidden, so that their layout need not be solved again.
    std::vector<Ref<NSTableRowView>> spareRows_;
    /// Spare rows whose views the delegate has been given.
    std::vector<Ref<NSTableRowView>> lentRows_;
    /// Rows out of sight that a screen reader asked for, the latest last.
    std::map<int, Ref<NSTableRowView>> readerRows_;
    std::vector<int> readerRowOrder_;
    static constexpr std::size_t readerRowLimit = 64;
    bool isAskingDelegate_ = false;
    std::optional<int> rowBeingAdded_;
    std::vector<std::function<void()>> deferredChanges_;
    Subscription windowUpdates_;
};

} // namespace orvane
