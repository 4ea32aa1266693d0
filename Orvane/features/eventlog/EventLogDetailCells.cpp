/*
 * Picks a one-column or a two-column cell by the detail's dynamic type and has the factory make
 * the content of each column. Only the cells are reused: their content is asked for again on each
 * call, and a column that gets none is emptied.
 */
#include "Orvane/features/eventlog/EventLogDetailCells.h"

#include "Orvane/features/eventlog/EventLogSingleColumnDetailView.h"
#include "Orvane/features/eventlog/EventLogTwoColumnDetailView.h"
#include "UIToolKit/ReusableView.h"
#include "host/Halvex/eventlog/EventLogPathDetailItem.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"
#include "host/Halvex/eventlog/EventLogTwoColumnsDetailItem.h"

namespace orvane {
namespace {

/// The detail's view fills the column, or else the column is left empty.
void fill(NSView& column, const SearchableTableItem* detail, EventLogDetailViewFactoryProtocol& factory) {
    if (const auto content = detail ? factory.viewFor(*detail) : nullptr)
        emplaceContentView(column, content, true);
    else
        removeSubviews(column);
}

// The class's name is the reuse identifier, which keeps one-column and two-column cells apart.
template <class Cell>
Ref<Cell> reusableCell(NSOutlineView& outlineView) {
    return reusableView<Cell>(outlineView, unqualifiedName(typeid(Cell)), [] { return make<Cell>(); }).view;
}

} // namespace

Ref<NSView> view(NSOutlineView& outlineView, const Ref<Object>& forItem, EventLogDetailViewFactoryProtocol& factory) {
    // Null for an object of another kind. The casts below then give null as well, and the row ends
    // as an empty one-column cell.
    const auto* detail = dynamic_cast<const SearchableTableItem*>(forItem.get());
    if (const auto* columns = dynamic_cast<const EventLogTwoColumnsDetailItem*>(detail)) {
        const auto cell = reusableCell<EventLogTwoColumnDetailView>(outlineView);
        fill(*cell->leftColumn(), columns->left().get(), factory);
        fill(*cell->rightColumn(), columns->right().get(), factory);
        return cell;
    }
    const auto cell = reusableCell<EventLogSingleColumnDetailView>(outlineView);
    const bool isKnown =
        dynamic_cast<const EventLogTextDetailItem*>(detail) || dynamic_cast<const EventLogPathDetailItem*>(detail);
    // A kind not named above isn't offered to the factory at all, whereas the halves of a
    // two-column detail go to it unchecked.
    fill(*cell->leftColumn(), isKnown ? detail : nullptr, factory);
    return cell;
}

} // namespace orvane
