#pragma once

#include "platform/views/NSView.h"
#include "platform/views/private/TableCellElement.h"

namespace orvane {

/// One row of a table: it holds the delegate's view and marks where the keyboard is. A screen reader sees it as a row,
/// or in a table of several columns, where the reader moves through a grid of cells, as the cells that it holds.
class NSTableRowView final : public NSView {
public:
    /// The state of a row that has children, and the place of its triangle as for a left-to-right layout.
    struct Disclosure {
        bool isExpanded;
        CGRect frame;

        bool operator==(const Disclosure&) const = default;
    };

    explicit NSTableRowView(Ref<NSView> cell);

    /// Runs on a click on the triangle.
    std::function<void()> onToggle;

    /// Null if there was none, or it has been taken elsewhere.
    NSView* cell() const { return subviews().empty() ? nullptr : subviews().front().get(); }
    void setCellFrame(const CGRect& frame);
    void setSelected(bool selected, bool showsIt);
    void setDisclosure(const std::optional<Disclosure>& disclosure);
    void setAccessibilityRowIndex(int row) { rowIndex_ = row; }
    /// For a row of an outline.
    void setAccessibilityDisclosureLevel(std::optional<int> level) { level_ = level; }

    bool isFlipped() const override { return true; }
    bool mouseDown(const NSEvent& event) override;
    bool isAccessibilitySelected() const override { return isSelected_; }
    std::optional<bool> isAccessibilityExpanded() const override;
    std::string accessibilityTitle() const override;
    std::string accessibilityLabel() const override;
    std::string accessibilityHelp() const override;
    bool isAccessibilityFocusable() const override;
    bool accessibilityPerformPress() override;
    Ref<NSAccessibility> accessibilityParent() const override;
    std::optional<int> accessibilityRowIndex() const override { return rowIndex_; }
    std::optional<int> accessibilityDisclosureLevel() const override { return level_; }
    bool isAccessibilityElement() const override;
    Elements accessibilityChildren() const override;
    Ref<NSAccessibility> accessibilityFocusedUIElement() const override;
    /// What the row shows in a column of a table of several columns: what lies under the column's header.
    Elements accessibilityContentsOfColumn(int column) const;

private:
    void addLayoutRelations(LayoutRelations& relations) const override;
    void willRemoveSubview(NSView&) override { invalidateLayoutRelations(); }
    void draw(CGContext& context) override;
    CGRect triangleFrame() const;
    /// A cell that presents itself as a row is this row to a reader, not one inside it.
    NSView* cellAsRow() const;
    /// In a table of several columns.
    int accessibilityColumnCount() const;

    CGRect cellFrame_;
    bool isSelected_ = false;
    std::optional<Disclosure> disclosure_;
    int rowIndex_ = 0;
    std::optional<int> level_;
    mutable std::vector<Ref<TableCellElement>> accessibilityCells_;
};

} // namespace orvane
