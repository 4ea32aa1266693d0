#pragma once

#include "platform/views/accessibility/private/AccessibilityTree.h"

#include <QAccessible>

namespace orvane {

class AccessibleElement;

/// A row of a table of one column, or a cell of a table of several, as its table places it.
class AccessibleTableCell final : public QAccessibleTableCellInterface {
public:
    explicit AccessibleTableCell(AccessibleElement& owner) : owner_(owner) {}

    bool exists() const { return place().has_value(); }

    bool isSelected() const override;
    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int rowIndex() const override;
    QAccessibleInterface* table() const override;

private:
    std::optional<accessibilityTree::CellPlace> place() const;

    AccessibleElement& owner_;
};

} // namespace orvane
