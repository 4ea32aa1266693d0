#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

#include <QAccessible>

namespace orvane {

class AccessibleElement;

/// A table or an outline as a grid of rows and columns, for a screen reader to move through. The rows of the whole
/// model count, and a cell out of sight is made when the reader asks for it.
class AccessibleTable final : public QAccessibleTableInterface {
public:
    explicit AccessibleTable(AccessibleElement& owner) : owner_(owner) {}

    bool exists() const;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // The keyboard chooses a row; the reader follows it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    Ref<NSAccessibility> table() const;

    AccessibleElement& owner_;
};

} // namespace orvane
