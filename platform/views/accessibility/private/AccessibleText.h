#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

#include <QAccessible>

namespace orvane {

class AccessibleElement;

/// The text of an element, for a screen reader to move through: its value, or for a label without one its name. The
/// reader may edit the text of a field.
class AccessibleText final : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit AccessibleText(AccessibleElement& owner) : owner_(owner) {}

    bool exists() const;
    bool isEditable() const;
    QString string() const;
    /// Takes the text and the selection as known to the reader.
    void remember();
    void reportChanges();

private:
    TextSelection currentSelection() const;
    void select(TextSelection selection);

    QString text(int start, int end) const override { return string().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(string().size()); }
    QString attributes(int offset, int* start, int* end) const override;

    int cursorPosition() const override { return currentSelection().caret; }
    void setCursorPosition(int position) override { select({position, position}); }
    int selectionCount() const override { return currentSelection().isEmpty() ? 0 : 1; }
    void selection(int index, int* start, int* end) const override;
    void addSelection(int start, int end) override { select({start, end}); }
    void setSelection(int, int start, int end) override { select({start, end}); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }

    // An element tells where it is, but not where its characters are.
    QRect characterRect(int) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override;

    AccessibleElement& owner_;
    QString reportedString_;
    TextSelection reportedSelection_;
};

} // namespace orvane
