#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// One row of a table: it holds the delegate's view, marks where the keyboard is, and is what a screen reader sees.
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

private:
    void addLayoutRelations(LayoutRelations& relations) const override;
    void willRemoveSubview(NSView&) override { invalidateLayoutRelations(); }
    void draw(CGContext& context) override;
    CGRect triangleFrame() const;
    /// A cell that presents itself as a row is this row to a reader, not one inside it.
    NSView* cellAsRow() const;

    CGRect cellFrame_;
    bool isSelected_ = false;
    std::optional<Disclosure> disclosure_;
    int rowIndex_ = 0;
    std::optional<int> level_;
};

} // namespace orvane
