#pragma once

#include "platform/views/NSWindow.h"

/// The elements of a window as a screen reader walks them, with its sheets and pop-ups as its last children.
namespace orvane::accessibilityTree {

/// Null for an element that is in no window.
NSWindow* windowOf(const NSAccessibility& element);
/// Whether the element stands for a window on the desktop.
bool isRoot(const NSAccessibility& element);

NSAccessibility::Elements childrenOf(const NSAccessibility& element);
/// Null for a root, and for what a screen reader can't reach.
Ref<NSAccessibility> parentOf(const NSAccessibility& element);
/// What has the keyboard in a window on the desktop, or the nearest element around it.
Ref<NSAccessibility> focusIn(NSWindow& window);

/// Whether it is a table or an outline.
bool isTable(const NSAccessibility& element);
int columnCountOf(const NSAccessibility& table);
/// Null where there is none. It may be made for the reader.
Ref<NSAccessibility> cellAt(NSAccessibility& table, int row, int column);

struct CellPlace {
    Ref<NSAccessibility> table;
    int row = 0, column = 0;
};
/// None for what is no cell of a table.
std::optional<CellPlace> cellPlaceOf(const NSAccessibility& element);

} // namespace orvane::accessibilityTree
