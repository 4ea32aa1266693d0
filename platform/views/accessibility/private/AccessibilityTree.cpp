/*
 * Works out the tree that a reader walks, reading the elements afresh on each call and storing
 * nothing. Parents are mostly found by searching the lists that childrenOf() gives, so that both
 * directions agree, and the focus and the place of a cell are worked out from parentOf(). Attached
 * windows hang under the frame view of their top-level window.
 */
#include "platform/views/accessibility/private/AccessibilityTree.h"

namespace orvane::accessibilityTree {
namespace {

// Looks through the direct children first, then goes down into each. It builds a child list for
// each element it visits, so a search from high up is costly.
Ref<NSAccessibility> searchForParent(const NSAccessibility& element, const Ref<NSAccessibility>& ancestor) {
    const auto children = childrenOf(*ancestor);
    if (std::ranges::find(children, &element, &Ref<NSAccessibility>::get) != children.end())
        return ancestor;
    for (const auto& child : children) {
        if (auto parent = searchForParent(element, child))
            return parent;
    }
    return nullptr;
}

} // namespace

NSWindow* windowOf(const NSAccessibility& element) {
    const NSView* view = element.accessibilityView();
    return view ? view->window() : nullptr;
}

bool isRoot(const NSAccessibility& element) {
    NSWindow* window = windowOf(element);
    return window && &element == &window->topLevelWindow().frameView();
}

NSAccessibility::Elements childrenOf(const NSAccessibility& element) {
    auto children = NSAccessibilityUnignoredChildren(element.accessibilityChildren());
    if (isRoot(element)) {
        for (const auto& attached : windowOf(element)->attachedWindows())
            children.emplace_back(attached->frameView());
    }
    return children;
}

Ref<NSAccessibility> parentOf(const NSAccessibility& element) {
    NSWindow* window = windowOf(element);
    if (!window || isRoot(element))
        return nullptr;
    if (auto declared = element.accessibilityParent())
        return declared;
    // A view may name any elements as its children, so the views around this one only say where to look first.
    for (NSView* view = element.accessibilityView(); view; view = view->superview()) {
        // A view that is no element is passed over, as its children are listed under an element
        // further out. For a part of a view, the view itself is the first to be searched.
        if (view == &element || !view->isAccessibilityElement())
            continue;
        if (auto parent = searchForParent(element, view))
            return parent;
    }
    // No view lies around the frame view of a sheet or pop-up, so the search can't find its
    // parent. It is the root, where childrenOf() lists it.
    return &element == &window->frameView() ? &window->topLevelWindow().frameView() : nullptr;
}

Ref<NSAccessibility> focusIn(NSWindow& window) {
    NSWindow* key = &window;
    for (const auto& attached : window.attachedWindows()) {
        if (attached->isKeyWindow())
            key = attached.get();
    }
    // If the first responder is no view, the loop is skipped and the window's frame view is the
    // answer.
    for (auto* view = dynamic_cast<NSView*>(key->firstResponder()); view; view = view->superview()) {
        // parentOf() is null for what a reader can't reach, and the focus must not be reported
        // there.
        if (view->isAccessibilityElement() && parentOf(*view))
            return view;
        if (auto standIn = view->accessibilityFocusedUIElement(); standIn && parentOf(*standIn))
            return standIn;
    }
    return key->frameView();
}

bool isTable(const NSAccessibility& element) {
    const NSAccessibilityRole role = element.accessibilityRole();
    return role == NSAccessibilityRole::table || role == NSAccessibilityRole::outline;
}

int columnCountOf(const NSAccessibility& table) {
    // No headers means one column, so 0 gives 1, while 3 headers give 3.
    return std::max(1, static_cast<int>(table.accessibilityColumnHeaders().size()));
}

Ref<NSAccessibility> cellAt(NSAccessibility& table, int row, int column) {
    // The column is checked first, so that no row is made for a place outside the table.
    auto rowElement = column >= 0 && column < columnCountOf(table) ? table.accessibilityRowAt(row) : nullptr;
    if (!rowElement || columnCountOf(table) == 1)
        return rowElement;
    const auto cells = childrenOf(*rowElement);
    return column < std::ssize(cells) ? cells[column] : nullptr;
}

std::optional<CellPlace> cellPlaceOf(const NSAccessibility& element) {
    // A table of one column has its rows for its cells; one of several has cells that know their column.
    const auto row = element.accessibilityRowIndex();
    const auto column = element.accessibilityColumnIndex();
    const auto table = row ? parentOf(element) : nullptr;
    if (!table || !isTable(*table))
        return std::nullopt;
    const int columns = columnCountOf(*table);
    // With 3 columns, a cell must name a column below 3, so the row itself, which names none, is
    // no cell. With one column it is the other way round: only a row that names none counts, and
    // it gets column 0.
    if (column.has_value() != (columns > 1) || column.value_or(0) >= columns)
        return std::nullopt;
    return CellPlace{table, *row, column.value_or(0)};
}

} // namespace orvane::accessibilityTree
