#pragma once

#include "platform/views/text/NSTextField.h"

class QLineEdit;

namespace orvane {

template <class Editor>
class EditorOverlay;

/// The desktop's own line editor, lying over a text field for as long as that has the focus.
class FieldEditor {
public:
    explicit FieldEditor(NSTextField& field);
    ~FieldEditor();

    static NSColor selectionColor() { return NSColor::controlAccent().withAlphaComponent(0.35); }

    /// Takes over the field's text, look and place.
    void followField();
    /// It steps aside while a sheet or a menu is in front.
    bool isShown() const;

    TextSelection selection() const;
    void select(TextSelection selection);
    void click(const NSEvent& event);
    void drag(const NSEvent& event);
    bool handleKey(const NSEvent& event);

private:
    int positionAt(const NSEvent& event) const;

    NSTextField& field_;
    EditorOverlay<QLineEdit>* lineEdit_;
    Subscription windowUpdates_;
};

} // namespace orvane
