#include "platform/views/accessibility/private/AccessibilityTree.h"

namespace orvane::accessibilityTree {
namespace {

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
        if (view == &element || !view->isAccessibilityElement())
            continue;
        if (auto parent = searchForParent(element, view))
            return parent;
    }
    return &element == &window->frameView() ? &window->topLevelWindow().frameView() : nullptr;
}

Ref<NSAccessibility> focusIn(NSWindow& window) {
    NSWindow* key = &window;
    for (const auto& attached : window.attachedWindows()) {
        if (attached->isKeyWindow())
            key = attached.get();
    }
    for (auto* view = dynamic_cast<NSView*>(key->firstResponder()); view; view = view->superview()) {
        if (view->isAccessibilityElement() && parentOf(*view))
            return view;
    }
    return key->frameView();
}

bool isTable(const NSAccessibility& element) {
    const NSAccessibilityRole role = element.accessibilityRole();
    return role == NSAccessibilityRole::table || role == NSAccessibilityRole::outline;
}

int columnCountOf(const NSAccessibility& table) {
    return std::max(1, static_cast<int>(table.accessibilityColumnHeaders().size()));
}

Ref<NSAccessibility> cellAt(NSAccessibility& table, int row, int column) {
    auto rowElement = column >= 0 && column < columnCountOf(table) ? table.accessibilityRowAt(row) : nullptr;
    if (!rowElement || columnCountOf(table) == 1)
        return rowElement;
    const auto cells = childrenOf(*rowElement);
    return column < std::ssize(cells) ? cells[column] : nullptr;
}

std::optional<CellPlace> cellPlaceOf(const NSAccessibility& element) {
    const auto parent = parentOf(element);
    if (!parent)
        return std::nullopt;
    if (const auto row = element.accessibilityRowIndex(); row && isTable(*parent) && columnCountOf(*parent) == 1)
        return CellPlace{parent, *row, 0};
    const auto row = parent->accessibilityRowIndex();
    const auto table = row ? parentOf(*parent) : nullptr;
    if (!table || !isTable(*table) || columnCountOf(*table) == 1)
        return std::nullopt;
    const auto cells = childrenOf(*parent);
    const auto found = std::ranges::find(cells, &element, &Ref<NSAccessibility>::get);
    if (found == cells.end() || found - cells.begin() >= columnCountOf(*table))
        return std::nullopt;
    return CellPlace{table, *row, static_cast<int>(found - cells.begin())};
}

} // namespace orvane::accessibilityTree
