/*
 * Presents one column of a table row as an accessibility cell that stores nothing but its column
 * and a weak link to the row. Each query locks the row and passes the question on, so answers
 * follow the row's present state. Once the row is gone, queries answer with empty, false or null
 * values. Title, focus and frame are all worked out from the children that the row lists for the
 * column.
 */
#include "platform/views/private/TableCellElement.h"

#include "platform/views/private/NSTableRowView.h"

namespace orvane {

// The row is held weakly because it keeps this element: a strong reference back would keep both
// alive for good.
TableCellElement::TableCellElement(NSTableRowView& row, int column)
    : NSAccessibilityElement(row), row_(row), column_(column) {
    setAccessibilityRole(NSAccessibilityRole::cell);
}

std::string accessibilityNamesOf(const NSAccessibility::Elements& elements) {
    std::string names;
    for (const auto& element : elements) {
        // Elements without a name leave no stray comma: "Name", "" and "Size" give "Name, Size".
        if (const std::string name = element->accessibilityName(); !name.empty())
            names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

std::string TableCellElement::accessibilityTitle() const {
    return accessibilityNamesOf(accessibilityChildren());
}

// Null in later columns, so that help, expanded state and level are given once per row and not for
// each cell.
Ref<NSTableRowView> TableCellElement::rowInFirstColumn() const {
    return column_ == 0 ? row_.lock() : nullptr;
}

std::string TableCellElement::accessibilityHelp() const {
    const auto row = rowInFirstColumn();
    return row ? row->accessibilityHelp() : std::string();
}

std::optional<bool> TableCellElement::isAccessibilityExpanded() const {
    const auto row = rowInFirstColumn();
    return row ? row->isAccessibilityExpanded() : std::nullopt;
}

std::optional<int> TableCellElement::accessibilityDisclosureLevel() const {
    const auto row = rowInFirstColumn();
    return row ? row->accessibilityDisclosureLevel() : std::nullopt;
}

bool TableCellElement::isAccessibilitySelected() const {
    const auto row = row_.lock();
    return row && row->isAccessibilitySelected();
}

bool TableCellElement::isAccessibilityFocusable() const {
    // A cell that shows nothing, beside a heading, is passed over.
    const auto row = row_.lock();
    return row && row->isAccessibilityFocusable() && !accessibilityChildren().empty();
}

std::optional<int> TableCellElement::accessibilityRowIndex() const {
    const auto row = row_.lock();
    return row ? row->accessibilityRowIndex() : std::nullopt;
}

NSAccessibility::Elements TableCellElement::accessibilityChildren() const {
    const auto row = row_.lock();
    return row ? row->accessibilityContentsOfColumn(column_) : Elements();
}

Ref<NSAccessibility> TableCellElement::accessibilityParent() const {
    const auto row = row_.lock();
    // The cell names the row's parent as its own, not the row.
    return row ? row->accessibilityParent() : nullptr;
}

CGRect TableCellElement::accessibilityFrameInView() const {
    const auto row = row_.lock();
    std::optional<CGRect> frame;
    for (const auto& element : accessibilityChildren()) {
        // Each child is converted from its own view to the row's coordinates before joining.
        // Children at x 10 to 40 and 50 to 90 give a frame from 10 to 90; those without a view are
        // left out.
        if (const NSView* view = element->accessibilityView(); view && row) {
            const CGRect own = view->convertTo(element->accessibilityFrameInView(), row.get());
            frame = frame ? frame->union_(own) : own;
        }
    }
    return frame.value_or(CGRect{});
}

bool TableCellElement::accessibilityPerformPress() {
    const auto row = row_.lock();
    return row && row->accessibilityPerformPress();
}

} // namespace orvane
