#pragma once

#include "platform/views/accessibility/private/AccessibleTable.h"
#include "platform/views/accessibility/private/AccessibleTableCell.h"
#include "platform/views/accessibility/private/AccessibleText.h"

#include <QPointer>

namespace orvane {

class WindowSurface;

/// One element as Qt presents it to a screen reader. It may outlive the element a little, and then is blank.
class AccessibleElement final : public QAccessibleInterface,
                                private QAccessibleActionInterface,
                                private QAccessibleValueInterface {
public:
    /// `surface` is for the root of a window, whose interface lasts as long as that does.
    explicit AccessibleElement(NSAccessibility& element, QObject* surface = nullptr);
    /// Null once it has been deleted.
    static AccessibleElement* withID(QAccessible::Id id);

    Ref<NSAccessibility> element() const { return element_.lock(); }
    /// Whether the element has been destroyed or has left its window.
    bool isGone() const { return !surface(); }
    /// As they were last reported, so that the reader's picture is always that of the events it has had.
    const std::vector<QAccessible::Id>& children() const;

    /// Tells the reader of all that has changed since it was last told.
    void reportChanges();
    void send(QAccessible::Event type);

    bool isValid() const override { return true; }
    QObject* object() const override { return object_; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    /// What a reader may have remembered of an element.
    struct Report {
        QString name, help;
        QVariant number;
        QAccessible::State state;
    };

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant minimumStepSize() const override { return 0.0; }

    WindowSurface* surface() const;
    /// Without the focus and the visibility, which are dearer to work out.
    QAccessible::State ownState() const;
    Report currentReport() const;
    std::vector<QAccessible::Id> currentChildren() const;
    void reportStateChanges(QAccessible::State former);
    void reportChildChanges();

    Weak<NSAccessibility> element_;
    QPointer<QObject> object_;
    AccessibleText text_{*this};
    AccessibleTable table_{*this};
    AccessibleTableCell cell_{*this};
    Report reported_;
    /// None until the reader has asked.
    mutable std::optional<std::vector<QAccessible::Id>> children_;
    /// The interface that last listed this one.
    QAccessible::Id parent_ = 0;
};

} // namespace orvane
