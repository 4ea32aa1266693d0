/*
 * Tells a reader where an element sits in its table. The answers start from place(), which has the
 * row and column worked out afresh on each call, so none of them is remembered when rows move. An
 * element without a place gives -1, null, false or an empty list.
 */
#include "platform/views/accessibility/private/AccessibleTableCell.h"

#include "platform/views/accessibility/private/AccessibilityBridge.h"
#include "platform/views/accessibility/private/AccessibleElement.h"

#include <algorithm>

namespace orvane {

std::optional<accessibilityTree::CellPlace> AccessibleTableCell::place() const {
    const auto element = owner_.element();
    return element ? accessibilityTree::cellPlaceOf(*element) : std::nullopt;
}

// Without a place the list of rows is empty, so the search for -1 finds nothing and the answer is
// false.
bool AccessibleTableCell::isSelected() const {
    const auto found = place();
    const auto rows = found ? found->table->accessibilitySelectedRows() : std::vector<int>();
    return std::ranges::find(rows, found ? found->row : -1) != rows.end();
}

int AccessibleTableCell::rowIndex() const {
    const auto found = place();
    return found ? found->row : -1;
}

int AccessibleTableCell::columnIndex() const {
    const auto found = place();
    return found ? found->column : -1;
}

// Gives one header at most, that of the cell's own column. With two headers, a cell in column 2
// gets an empty list.
QList<QAccessibleInterface*> AccessibleTableCell::columnHeaderCells() const {
    const auto found = place();
    const auto headers = found ? found->table->accessibilityColumnHeaders() : NSAccessibility::Elements();
    if (!found || found->column >= std::ssize(headers))
        return {};
    QAccessibleInterface* header = AccessibilityBridge::shared().interfaceFor(*headers[found->column]);
    return header ? QList{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* AccessibleTableCell::table() const {
    const auto found = place();
    return found ? AccessibilityBridge::shared().interfaceFor(*found->table) : nullptr;
}

} // namespace orvane
