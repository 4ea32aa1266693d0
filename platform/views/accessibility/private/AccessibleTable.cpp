/*
 * Answers a reader's questions about a grid by asking the element anew each time, so no count or
 * selection is stored here. A query finds the element through table(), and gives zero, null or an
 * empty result when there is none. Cells are handed out as the interfaces that the shared
 * AccessibilityBridge has for them.
 */
#include "platform/views/accessibility/private/AccessibleTable.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/views/accessibility/private/AccessibilityBridge.h"
#include "platform/views/accessibility/private/AccessibilityTree.h"
#include "platform/views/accessibility/private/AccessibleElement.h"

namespace orvane {

// Null both when the element is gone and when it is no table. The strong reference keeps the
// element alive while the caller reads from it.
Ref<NSAccessibility> AccessibleTable::table() const {
    auto element = owner_.element();
    return element && accessibilityTree::isTable(*element) ? element : nullptr;
}

bool AccessibleTable::exists() const {
    return table() != nullptr;
}

int AccessibleTable::rowCount() const {
    const auto held = table();
    return held ? held->accessibilityRowCount() : 0;
}

int AccessibleTable::columnCount() const {
    const auto held = table();
    return held ? accessibilityTree::columnCountOf(*held) : 0;
}

QAccessibleInterface* AccessibleTable::cellAt(int row, int column) const {
    const auto held = table();
    const auto cell = held ? accessibilityTree::cellAt(*held, row, column) : nullptr;
    return cell ? AccessibilityBridge::shared().interfaceFor(*cell) : nullptr;
}

// There may be fewer headers than columns, so the index is checked against the list: with two
// headers, column 2 gives an empty string.
QString AccessibleTable::columnDescription(int column) const {
    const auto held = table();
    const auto headers = held ? held->accessibilityColumnHeaders() : NSAccessibility::Elements();
    return column >= 0 && column < std::ssize(headers) ? toQt(headers[column]->accessibilityName()) : QString();
}

QList<int> AccessibleTable::selectedRows() const {
    const auto held = table();
    QList<int> rows;
    if (held) {
        for (const int row : held->accessibilitySelectedRows())
            rows << row;
    }
    return rows;
}

// Goes row by row, and across the columns within each. A place without an interface is left out,
// so the list can be shorter than selectedCellCount(), which merely multiplies rows by columns.
QList<QAccessibleInterface*> AccessibleTable::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows()) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QAccessibleInterface* cell = cellAt(row, column))
                cells << cell;
        }
    }
    return cells;
}

} // namespace orvane
