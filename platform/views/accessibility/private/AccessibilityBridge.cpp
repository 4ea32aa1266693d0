/*
 * Carries changes in the views' elements to Qt's accessibility layer. Notifications from elements,
 * and the Qt events about surfaces that are held back here, lead to one delayed report, in which
 * the known interfaces compare themselves with their last state and the focus is looked up afresh.
 * Announcements don't wait for that report. An element's address leads to its interface through
 * `ids_`, while `known_` lists the interfaces to go through; both are pruned at the end of a
 * report.
 */
#include "platform/views/accessibility/private/AccessibilityBridge.h"

#include "platform/core/runloop/DispatchQueue.h"
#include "platform/views/accessibility/private/AccessibilityTree.h"
#include "platform/views/accessibility/private/AccessibleElement.h"
#include "platform/views/private/WindowSurface.h"

#include <QApplication>

namespace orvane {
namespace {

/// Changes are gathered for this long, so that an animation doesn't bring a report a frame.
constexpr TimeInterval reportDelay = 0.05;
/// A reader fetches the text of an announcement only after it has heard of it.
constexpr TimeInterval announcementLifetime = 20;

NSWindow* activeWindow() {
    const auto* surface = dynamic_cast<WindowSurface*>(QApplication::activeWindow());
    return surface ? surface->owner() : nullptr;
}

} // namespace

AccessibilityBridge& AccessibilityBridge::shared() {
    static auto& bridge = *new AccessibilityBridge; // Qt may call it to the very end.
    return bridge;
}

AccessibilityBridge::AccessibilityBridge() : formerHandler_(QAccessible::installUpdateHandler(filterEvent)) {
    QAccessible::installFactory(makeWindowInterface);
    notifications_ = NSAccessibility::observeAccessibilityNotifications(
        [this](NSAccessibility& sender, NSAccessibilityNotification notification, const std::string& text) {
            if (notification == NSAccessibilityNotification::announcementRequested)
                announce(sender, text);
            else
                setNeedsReport();
        });
}

QAccessibleInterface* AccessibilityBridge::makeWindowInterface(const QString&, QObject* object) {
    auto* surface = dynamic_cast<WindowSurface*>(object);
    if (!surface || !surface->owner())
        return nullptr;
    // Qt takes ownership of the interface. It is tied to the surface, so events for it are sent in
    // the surface's name.
    return std::make_unique<AccessibleElement>(surface->owner()->frameView(), surface).release();
}

// To Qt the focus is on a surface or on the editor that lies over a field. The reader must hear of the views instead.
void AccessibilityBridge::filterEvent(QAccessibleEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(event->object());
    // Events of widgets inside a surface and focus events of the surface itself are held back;
    // what else concerns a window goes on to Qt. The bridge's own focus event may name the surface
    // too, and `isReportingFocus_` lets it pass.
    if (widget && dynamic_cast<WindowSurface*>(widget->window()) &&
        (!widget->isWindow() || event->type() == QAccessible::Focus) && !shared().isReportingFocus_)
        return shared().setNeedsReport();

    // With this filter still installed, updateAccessibility() would call it again without end, so
    // the former handler stands in for the one call.
    QAccessible::installUpdateHandler(shared().formerHandler_);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterEvent);
}

AccessibleElement* AccessibilityBridge::interfaceFor(NSAccessibility& element) {
    // A new element may lie at the address of one that has gone, so the interface must still hold
    // this very element. A missing entry becomes 0 here, which names no interface.
    if (AccessibleElement* known = AccessibleElement::withID(ids_[&element]); known && known->element() == &element)
        return known;
    NSWindow* window = accessibilityTree::windowOf(element);
    if (!window) {
        ids_.erase(&element);
        return nullptr;
    }
    // Qt makes a root's interface through makeWindowInterface(), so it is asked for that one; a
    // second would present the window twice. Other elements get theirs here, and Qt owns it from
    // then on.
    const QAccessible::Id id =
        accessibilityTree::isRoot(element)
            ? QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&window->surface()))
            : QAccessible::registerAccessibleInterface(std::make_unique<AccessibleElement>(element).release());
    ids_[&element] = id;
    known_.push_back(id);
    return AccessibleElement::withID(id);
}

NSAccessibility::Elements AccessibilityBridge::announcementsIn(const NSAccessibility& root) const {
    NSAccessibility::Elements found;
    std::ranges::copy_if(announcements_, std::back_inserter(found),
                         [&](const auto& announcement) { return announcement->accessibilityView() == &root; });
    return found;
}

// Qt 6.4 has no announcements, but a reader speaks a notification that appears.
void AccessibilityBridge::announce(NSAccessibility& sender, const std::string& text) {
    NSWindow* window = accessibilityTree::windowOf(sender) ? accessibilityTree::windowOf(sender) : activeWindow();
    if (!QAccessible::isActive() || !window || !window->isVisible() || text.empty())
        return;
    NSView& root = window->topLevelWindow().frameView();
    const auto announcement = make<NSAccessibilityElement>(root);
    announcement->setAccessibilityRole(NSAccessibilityRole::notification);
    announcement->setAccessibilityLabel(text);
    announcements_.push_back(announcement);
    interfaceFor(root)->children(); // From here on its new children are reported.
    // This also gives the announcement its parent, so that a reader can get from it to the window.
    interfaceFor(root)->reportChanges();
    interfaceFor(*announcement)->send(QAccessible::ObjectShow);

    DispatchQueue::main().asyncAfter(announcementLifetime, [this, announcement] {
        std::erase(announcements_, announcement);
        setNeedsReport();
    });
}

void AccessibilityBridge::setNeedsReport() {
    // A timer that is already waiting is not put off by further changes, so a steady stream of
    // them still brings reports.
    if (!reportTimer_ && QAccessible::isActive())
        reportTimer_ = NSTimer::scheduled(reportDelay, [this] { report(); });
}

void AccessibilityBridge::report() {
    // Cleared first, so that a change during the report can schedule the next one. `fired` keeps
    // the timer alive while its block runs.
    const auto fired = std::exchange(reportTimer_, nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets()) { // Qt makes the interfaces of windows by itself.
        if (const auto* surface = dynamic_cast<WindowSurface*>(widget); surface && surface->owner())
            interfaceFor(surface->owner()->frameView());
    }
    // A copy, since listing children can call interfaceFor(), which adds to `known_`.
    for (const QAccessible::Id id : std::vector(known_)) {
        if (AccessibleElement* interface = AccessibleElement::withID(id); interface && !interface->isGone())
            interface->reportChanges();
    }
    reportFocus();

    // Only after all have reported: a parent sends the event for a child that has left through
    // that child's interface. Interfaces with a surface are not deleted here, as Qt removes them
    // along with it.
    std::erase_if(known_, [](QAccessible::Id id) {
        if (const AccessibleElement* interface = AccessibleElement::withID(id);
            interface && interface->isGone() && !interface->object())
            QAccessible::deleteAccessibleInterface(id);
        return !AccessibleElement::withID(id);
    });
    std::erase_if(ids_, [](const auto& entry) { return !AccessibleElement::withID(entry.second); });
}

void AccessibilityBridge::reportFocus() {
    NSWindow* window = activeWindow();
    const auto focus = window ? accessibilityTree::focusIn(*window) : nullptr;
    // Without an active window this stores null, so coming back to the same element is reported
    // again.
    if (std::exchange(reportedFocus_, focus).get() == focus.get() || !focus)
        return;
    isReportingFocus_ = true;
    interfaceFor(*focus)->send(QAccessible::Focus);
    isReportingFocus_ = false;
}

} // namespace orvane
