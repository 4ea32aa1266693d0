/*
 * Answers Qt's questions about one element and tells Qt when the answers change. Most answers are
 * read from the element at the moment of asking; the child list is kept once it has been asked
 * for, and `reported_` holds what was last told, for reportChanges() to compare. The element can
 * go before its interface does, so methods take hold of it or check isGone() first, and then give
 * an empty answer. Text, table and cell questions go to members of their own, handed out by
 * interface_cast().
 */
#include "platform/views/accessibility/private/AccessibleElement.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/views/accessibility/private/AccessibilityBridge.h"
#include "platform/views/accessibility/private/AccessibilityTree.h"
#include "platform/views/accessibility/private/AccessibleRole.h"
#include "platform/views/private/WindowSurface.h"

#include <QApplication>

#include <set>

namespace orvane {
namespace {

AccessibleElement* interfaceFor(const Ref<NSAccessibility>& element) {
    return element ? AccessibilityBridge::shared().interfaceFor(*element) : nullptr;
}

AccessibleRole::Kind kindOf(const NSAccessibility& element) {
    return AccessibleRole::of(element.accessibilityRole()).kind;
}

// Only a view can be first responder; a part of a view has a different address from its view, and
// fails the comparison.
bool canTakeKeyboard(const NSAccessibility& element) {
    const NSView* view = element.accessibilityView();
    return view == &element && view->acceptsFirstResponder();
}

} // namespace

AccessibleElement::AccessibleElement(NSAccessibility& element, QObject* surface)
    : element_(element), object_(surface), reported_(currentReport()) {
    text_.remember();
}

// Null for an identifier that Qt no longer knows, and for an interface of another class.
AccessibleElement* AccessibleElement::withID(QAccessible::Id id) {
    return dynamic_cast<AccessibleElement*>(QAccessible::accessibleInterface(id));
}

WindowSurface* AccessibleElement::surface() const {
    const auto held = element();
    NSWindow* window = held ? accessibilityTree::windowOf(*held) : nullptr;
    // A hidden window counts as none, so its elements have no surface either.
    return window && window->isVisible() ? &window->surface() : nullptr;
}

QWindow* AccessibleElement::window() const {
    return surface() ? surface()->windowHandle() : nullptr;
}

// Tree

QAccessibleInterface* AccessibleElement::parent() const {
    if (object_)
        return QAccessible::queryAccessibleInterface(qApp);
    // Whoever listed this element last is its parent, which saves a search through the tree.
    // Announcements depend on it, because parentOf() does not find them among the views' elements.
    if (AccessibleElement* listing = withID(parent_))
        return listing;
    return isGone() ? nullptr : interfaceFor(accessibilityTree::parentOf(*element()));
}

std::vector<QAccessible::Id> AccessibleElement::currentChildren() const {
    if (isGone())
        return {};
    auto elements = accessibilityTree::childrenOf(*element());
    // Announcements belong to no view's children, so they are added here, after the rest.
    std::ranges::copy(AccessibilityBridge::shared().announcementsIn(*element()), std::back_inserter(elements));

    std::vector<QAccessible::Id> ids;
    for (const auto& listed : elements) {
        if (AccessibleElement* child = interfaceFor(listed)) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): Qt looks it up, taking it non-const
            child->parent_ = QAccessible::uniqueId(const_cast<AccessibleElement*>(this));
            ids.push_back(QAccessible::uniqueId(child));
        }
    }
    return ids;
}

const std::vector<QAccessible::Id>& AccessibleElement::children() const {
    // Kept until the next report, so that indexes stay steady while a reader goes through them,
    // and so that reportChildChanges() has a former list to compare with.
    if (!children_)
        children_ = currentChildren();
    return *children_;
}

QAccessibleInterface* AccessibleElement::child(int index) const {
    return index >= 0 && index < childCount() ? withID(children()[index]) : nullptr;
}

int AccessibleElement::indexOfChild(const QAccessibleInterface* child) const {
    // Compares the interfaces behind the identifiers, so it makes no new ones beyond those of the
    // list.
    const auto found = std::ranges::find(children(), child, withID);
    return found == children().end() ? -1 : static_cast<int>(found - children().begin());
}

QAccessibleInterface* AccessibleElement::childAt(int x, int y) const {
    for (int index = childCount() - 1; index >= 0; --index) { // Sheets and pop-ups come last, and lie in front.
        if (QAccessibleInterface* candidate = child(index); candidate && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* AccessibleElement::focusChild() const {
    // Only a window's interface answers this, for the whole window with its sheets and pop-ups.
    return object_ && !isGone() ? interfaceFor(accessibilityTree::focusIn(*surface()->owner())) : nullptr;
}

// Properties

QAccessible::Role AccessibleElement::role() const {
    return element_ ? AccessibleRole::of(element()->accessibilityRole()).qt : QAccessible::NoRole;
}

QString AccessibleElement::text(QAccessible::Text kind) const {
    const auto held = element();
    if (!held)
        return {};
    switch (kind) {
    case QAccessible::Name: return toQt(held->accessibilityName());
    case QAccessible::Description: // The only one of the two that reaches the bus.
    case QAccessible::Help: return toQt(held->accessibilityHelp());
    case QAccessible::Value: return text_.string();
    case QAccessible::DebugDescription: return toQt(held->accessibilityIdentifier()); // Qt 6.4 has no better place.
    default: return {};
    }
}

// The part of the state that the element alone decides. Reports compare this part, so activating
// the window or scrolling doesn't count as a change of state.
QAccessible::State AccessibleElement::ownState() const {
    using enum NSAccessibilityRole;
    QAccessible::State state;
    const auto held = element();
    if (!held)
        return state;
    const NSAccessibilityRole ownRole = held->accessibilityRole();
    state.disabled = !held->isAccessibilityEnabled();
    state.focusable = held->isAccessibilityFocusable();
    state.selected = held->isAccessibilitySelected();
    // Whatever is selected must be selectable too, also where its role is none of these.
    state.selectable = state.selected || ownRole == row || ownRole == cell || ownRole == tab;
    state.editable = ownRole == textField || ownRole == textArea;
    state.multiLine = ownRole == textArea;
    state.selectableText = held->accessibilitySelection().has_value();
    state.hasPopup = ownRole == popUpButton || ownRole == menuButton;
    state.modal = ownRole == sheet;
    state.busy = ownRole == busyIndicator;
    if (const auto isExpanded = held->isAccessibilityExpanded()) {
        state.expandable = true;
        state.expanded = *isExpanded;
        state.collapsed = !*isExpanded;
    }
    const NSAccessibilityValue value = held->accessibilityValue();
    // Only a state value makes the element checkable. A mixed one gives `checkStateMixed` without
    // `checked`.
    if (const auto* check = std::get_if<NSControlStateValue>(&value)) {
        state.checkable = true;
        state.checked = *check == NSControlStateValue::on;
        state.checkStateMixed = *check == NSControlStateValue::mixed;
    }
    return state;
}

QAccessible::State AccessibleElement::state() const {
    QAccessible::State state = ownState();
    // The lines below need a view and a surface, so this must come first. An element may be gone
    // for the reader and still exist; it is invalid only when it no longer does.
    if (isGone()) {
        state.invisible = true;
        state.invalid = !element_;
        return state;
    }
    const auto held = element();
    const NSView& view = *held->accessibilityView();
    const CGRect frame = held->accessibilityFrameInView();
    const bool isActive = surface()->isActiveWindow();
    state.invisible = view.isHiddenOrHasHiddenAncestor();
    // An element without room of its own, such as an announcement, has an empty frame and would
    // otherwise count as scrolled out of sight.
    state.offscreen = !frame.isEmpty() && !frame.intersects(view.visibleRect());
    state.active = object_ && isActive;
    state.focused = isActive && accessibilityTree::focusIn(*surface()->owner()) == held;
    return state;
}

QRect AccessibleElement::rect() const {
    if (isGone())
        return {};
    const NSView& view = *element()->accessibilityView();
    const CGPoint shift = view.window()->originInTopLevelWindow();
    // From the view to its window, then to the top-level window, since a sheet shares that one's
    // surface. A point at x 30 in a sheet that lies at x 200 becomes 230, before the surface turns
    // it into a place on the screen.
    const CGRect inWindow = view.convertTo(element()->accessibilityFrameInView(), nullptr).offsetBy(shift.x, shift.y);
    return surface()->toWidget(inWindow).translated(surface()->mapToGlobal(QPoint()));
}

QVariant AccessibleElement::minimumValue() const {
    const auto held = element();
    return held ? held->accessibilityMinValue() : 0.0;
}

QVariant AccessibleElement::maximumValue() const {
    const auto held = element();
    return held ? held->accessibilityMaxValue() : 1.0;
}

QVariant AccessibleElement::currentValue() const {
    const NSAccessibilityValue value = element_ ? element()->accessibilityValue() : NSAccessibilityValue();
    // A text or a state gives an invalid QVariant, and interface_cast() then offers no value
    // interface.
    return std::holds_alternative<double>(value) ? QVariant(std::get<double>(value)) : QVariant();
}

// What is handed out depends on the element as it is now, so the answer for the same type can
// change as its value or role does. The objects are members, and Qt must not delete them.
void* AccessibleElement::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::ValueInterface && currentValue().isValid())
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface && text_.exists())
        return static_cast<QAccessibleTextInterface*>(&text_);
    if (type == QAccessible::EditableTextInterface && text_.isEditable())
        return static_cast<QAccessibleEditableTextInterface*>(&text_);
    if (type == QAccessible::TableInterface && table_.exists())
        return static_cast<QAccessibleTableInterface*>(&table_);
    if (type == QAccessible::TableCellInterface && cell_.exists())
        return static_cast<QAccessibleTableCellInterface*>(&cell_);
    return nullptr;
}

// Actions

QStringList AccessibleElement::actionNames() const {
    QStringList names;
    if (const auto held = element()) {
        if (kindOf(*held) == AccessibleRole::Kind::pressable)
            names << pressAction();
        if (canTakeKeyboard(*held))
            names << setFocusAction();
    }
    return names;
}

void AccessibleElement::doAction(const QString& name) {
    // An element that has gone counts as invisible, so past this line there are an element, a view
    // and a window.
    if (const QAccessible::State now = state(); now.invisible || now.disabled)
        return;
    // Both are held to the end, since a press or a change of first responder can take the view out
    // of its window.
    const auto held = element();
    const Ref view = held->accessibilityView();
    if (!view->window()->isKeyWindow()) // A sheet or a menu bars the way, as it does for the pointer.
        return;
    if (name == pressAction()) {
        held->accessibilityPerformPress();
    } else if (name == setFocusAction() && canTakeKeyboard(*held)) {
        view->window()->makeFirstResponder(view.get());
        // A reader can reach what is scrolled out of sight, so the view is brought to where the
        // keyboard now is.
        view->scrollToVisible(view->bounds());
    }
}

// Events

void AccessibleElement::send(QAccessible::Event type) {
    // An event names its sender by an object or else by an identifier, and Qt 6.4 gets it wrong when there are both.
    QAccessibleEvent event = object_ ? QAccessibleEvent(object_.get(), type) : QAccessibleEvent(this, type);
    QAccessible::updateAccessibility(&event);
}

AccessibleElement::Report AccessibleElement::currentReport() const {
    return {text(QAccessible::Name), text(QAccessible::Description), currentValue(), ownState()};
}

void AccessibleElement::reportChanges() {
    // The new report is stored before anything is sent, because sending can lead back here:
    // announce() calls reportChanges() on the root. The same change would otherwise go out twice.
    const Report former = std::exchange(reported_, currentReport());
    if (reported_.name != former.name)
        send(QAccessible::NameChanged);
    if (reported_.help != former.help)
        send(QAccessible::DescriptionChanged);
    if (reported_.number != former.number) {
        QAccessibleValueChangeEvent event(this, reported_.number);
        QAccessible::updateAccessibility(&event);
    }
    reportStateChanges(former.state);
    text_.reportChanges();
    reportChildChanges();
}

void AccessibleElement::reportStateChanges(QAccessible::State former) {
    const QAccessible::State now = reported_.state;
    QAccessible::State checking, enabling, expanding; // Qt passes on one change an event.
    // In these three a set bit means that the state has changed, not that it is on. From off to
    // mixed `checked` stays false, but the mixed bit differs, so `checking.checked` is set.
    checking.checked = now.checked != former.checked || now.checkStateMixed != former.checkStateMixed;
    enabling.disabled = now.disabled != former.disabled;
    expanding.expanded = now.expanded != former.expanded;
    for (const QAccessible::State change : {checking, enabling, expanding}) {
        // No bit set means nothing has changed, and no event is due.
        if (change == QAccessible::State())
            continue;
        QAccessibleStateChangeEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
    // Qt 6.4 passes no change of the expanded state to the desktop, so where the keyboard is it is spoken instead.
    if (const auto held = element(); held && expanding.expanded && now.expandable && state().focused)
        AccessibilityBridge::shared().announce(*held, now.expanded ? "expanded" : "collapsed");
    // Selection has events of its own, one for each direction.
    if (now.selected != former.selected)
        send(now.selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
}

void AccessibleElement::reportChildChanges() {
    // Nobody has asked for the children, so there is nothing to correct, and no interfaces are
    // made for them.
    if (!children_)
        return;
    const auto former = std::exchange(*children_, currentChildren()), current = *children_;
    if (former == current)
        return;

    // From 1 2 3 to 2 4 3, the event for 1 is that it has gone and for 4 that it is new, with no
    // reorder. From 1 2 to 2 1 the sets are equal, and only the reorder is sent.
    const std::set before(former.begin(), former.end()), after(current.begin(), current.end());
    if (before == after)
        send(QAccessible::ObjectReorder);
    for (const QAccessible::Id id : former) {
        // A child that has moved may already have been listed by its new parent, which then stands
        // in `parent_`. It has not gone, so nothing is sent for it here.
        if (AccessibleElement* left = withID(id); left && !after.contains(id) && withID(left->parent_) == this) {
            left->send(QAccessible::ObjectDestroyed);
            // With no lister, parent() goes back to searching the tree.
            left->parent_ = 0;
        }
    }
    for (const QAccessible::Id id : current) {
        if (before.contains(id))
            continue;
        // The identifiers come from currentChildren() just now, so each still has its interface.
        withID(id)->send(QAccessible::ObjectCreated);
        if (const QAccessible::Role kind = withID(id)->role();
            kind == QAccessible::Dialog || kind == QAccessible::ToolTip)
            withID(id)->send(QAccessible::ObjectShow);
    }
}

} // namespace orvane
