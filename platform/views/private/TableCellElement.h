#pragma once

#include "platform/views/accessibility/NSAccessibilityElement.h"

namespace orvane {

class NSTableRowView;

/// One column of a row of a table of several columns, as a screen reader sees it: a cell of the table's grid, over
/// the elements that the row shows in that column. The first cell of a row of an outline also carries the row's
/// expanded state, level and help, as the reader finds the keyboard there. The row keeps it for as long as it lasts.
class TableCellElement final : public NSAccessibilityElement {
public:
    TableCellElement(NSTableRowView& row, int column);

    std::string accessibilityTitle() const override;
    std::string accessibilityHelp() const override;
    std::optional<bool> isAccessibilityExpanded() const override;
    std::optional<int> accessibilityDisclosureLevel() const override;
    bool isAccessibilitySelected() const override;
    bool isAccessibilityFocusable() const override;
    std::optional<int> accessibilityRowIndex() const override;
    std::optional<int> accessibilityColumnIndex() const override { return column_; }
    Elements accessibilityChildren() const override;
    Ref<NSAccessibility> accessibilityParent() const override;
    CGRect accessibilityFrameInView() const override;
    bool accessibilityPerformPress() override;

private:
    /// The row, where this cell speaks for it.
    Ref<NSTableRowView> rowInFirstColumn() const;

    Weak<NSTableRowView> row_;
    int column_;
};

/// The names of the elements, in their order, for an element that is spoken as what it holds.
std::string accessibilityNamesOf(const NSAccessibility::Elements& elements);

} // namespace orvane
