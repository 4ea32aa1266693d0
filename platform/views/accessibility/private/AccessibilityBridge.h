#pragma once

#include "platform/core/runloop/NSTimer.h"
#include "platform/views/accessibility/NSAccessibilityElement.h"

#include <QAccessible>

#include <unordered_map>

namespace orvane {

class AccessibleElement;

/// Presents the elements of all windows to the desktop's screen reader, through Qt.
///
/// An element gets an interface when the reader first asks for it. Shortly after anything has changed, each interface
/// compares its element with what it last reported. So no view needs to tell of a change that it also shows, and what
/// no reader has looked at costs nothing.
class AccessibilityBridge {
public:
    /// The first call starts the bridge, and needs Qt to be running.
    static AccessibilityBridge& shared();

    /// Null for an element that is in no window.
    AccessibleElement* interfaceFor(NSAccessibility& element);
    /// Those that are still to be found among the children of `root`.
    NSAccessibility::Elements announcementsIn(const NSAccessibility& root) const;
    void setNeedsReport();
    /// Has the reader speak `text`, as a notification that appears.
    void announce(NSAccessibility& sender, const std::string& text);

private:
    AccessibilityBridge();

    static QAccessibleInterface* makeWindowInterface(const QString& className, QObject* object);
    static void filterEvent(QAccessibleEvent* event);

    void report();
    void reportFocus();

    /// Qt owns the interfaces. The address of an element that has gone may be here until the next report.
    std::unordered_map<const NSAccessibility*, QAccessible::Id> ids_;
    std::vector<QAccessible::Id> known_;
    std::vector<Ref<NSAccessibilityElement>> announcements_;
    Weak<NSAccessibility> reportedFocus_;
    bool isReportingFocus_ = false;
    Ref<NSTimer> reportTimer_;
    QAccessible::UpdateHandler formerHandler_;
    Subscription notifications_;
};

} // namespace orvane
