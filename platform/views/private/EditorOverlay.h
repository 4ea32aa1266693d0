#pragma once

#include "platform/views/private/WindowSurface.h"

namespace orvane {

/// Makes one of Qt's editors fit for lying over a view. Keys still go through the window and its responder chain, and
/// the view hands back those that edit.
template <class Editor>
class EditorOverlay final : public Editor {
public:
    /// The window's surface owns it, and outlasts the editing. End it with `retireEditor`.
    static EditorOverlay* open(NSView& view) {
        return std::make_unique<EditorOverlay>(&view.window()->surface()).release();
    }
    using Editor::Editor;

    /// Returns whether the key meant anything to the editor.
    bool edit(QKeyEvent& key) {
        Editor::keyPressEvent(&key);
        return key.isAccepted();
    }

private:
    void mouseMoveEvent(QMouseEvent* event) override {
        Editor::mouseMoveEvent(event);
        event->setAccepted(event->buttons() != Qt::NoButton); // The views under the editor are still hovered.
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return Editor::event(event);
        static_cast<WindowSurface*>(this->parentWidget())->sendKey(static_cast<QKeyEvent&>(*event));
        return true;
    }
};

/// Puts the editor at `rect` of the view, showing no more than `opening` and nothing where another window is in front.
/// It steps aside altogether while a sheet or a menu has the keyboard.
void placeEditor(QWidget& editor, NSView& view, const CGRect& rect, const CGRect& opening);
bool isEditorShown(const QWidget& editor);
void setEditorColors(QWidget& editor, const NSColor& text, const NSColor& selection);
/// Where an event of the view's window lies in the editor.
QPoint pointInEditor(const QWidget& editor, const NSView& view, const NSEvent& event);
/// It goes once Qt is no longer inside it.
void retireEditor(QWidget& editor);

} // namespace orvane
