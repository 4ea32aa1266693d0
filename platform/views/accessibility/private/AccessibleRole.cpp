/*
 * Translates the platform's accessibility roles into Qt's and sorts them by kind. One constant
 * table holds a row for each role it can translate, and of() searches it from the top. The kind
 * matters beyond this table: AccessibleText::exists accepts an element without a string value only
 * if its kind is text.
 */
#include "platform/views/accessibility/private/AccessibleRole.h"

#include <algorithm>

namespace orvane {
namespace {

using enum NSAccessibilityRole;
using enum AccessibleRole::Kind;

// The first row must stay the general one, since of() falls back to it. A row that names no kind
// is plain.
constexpr AccessibleRole roles[] = {
    {group, QAccessible::Grouping},
    {window, QAccessible::Window},
    {sheet, QAccessible::Dialog},
    {popover, QAccessible::Pane},
    {staticText, QAccessible::StaticText, text},
    {heading, QAccessible::Heading, text},
    {image, QAccessible::Graphic},
    {button, QAccessible::Button, pressable},
    {link, QAccessible::Link, pressable},
    {checkBox, QAccessible::CheckBox, pressable},
    {radioButton, QAccessible::RadioButton, pressable},
    {radioGroup, QAccessible::Grouping},
    {tab, QAccessible::PageTab, pressable},
    {tabGroup, QAccessible::PageTabList},
    {popUpButton, QAccessible::ComboBox, pressable},
    {menuButton, QAccessible::ButtonMenu, pressable},
    {menu, QAccessible::PopupMenu},
    {menuItem, QAccessible::MenuItem, pressable},
    {disclosureTriangle, QAccessible::Button, pressable},
    {incrementor, QAccessible::SpinBox},
    {textField, QAccessible::EditableText, text},
    {textArea, QAccessible::EditableText, text},
    {progressIndicator, QAccessible::ProgressBar},
    {busyIndicator, QAccessible::Animation},
    {scrollArea, QAccessible::Pane},
    {scrollBar, QAccessible::ScrollBar},
    {list, QAccessible::List},
    {table, QAccessible::Table},
    {outline, QAccessible::Tree},
    {row, QAccessible::Row, pressable},
    {cell, QAccessible::Cell},
    {columnHeader, QAccessible::ColumnHeader, pressable},
    {toolTip, QAccessible::ToolTip},
    {notification, QAccessible::Notification},
};

} // namespace

// The search cannot fail: unknown, for instance, has no row and gets roles[0], whose own is then
// group and not the role asked for. The reference is to a constant of static storage, so a caller
// may keep it.
const AccessibleRole& AccessibleRole::of(NSAccessibilityRole role) {
    const auto* found = std::ranges::find(roles, role, &AccessibleRole::own);
    return found == std::end(roles) ? roles[0] : *found;
}

} // namespace orvane
