/*
 * Lays a Qt editor over a view and keeps its place, mask, visibility and focus in step with the
 * window. Rectangles go from the view to its window, then to the top-level window, and finally to
 * the widget coordinates of the surface, which is the editor's parent.
 */
#include "platform/views/private/EditorOverlay.h"

#include "platform/graphics/private/QtConversions.h"

#include <ranges>

namespace orvane {
namespace {

// The cast relies on the editor having been made by `EditorOverlay::open`, which gives it the
// surface as parent.
WindowSurface& surfaceOf(const QWidget& editor) {
    return *static_cast<WindowSurface*>(editor.parentWidget());
}

QRect inSurface(const QWidget& editor, const NSView& view, const CGRect& rectInWindow) {
    const CGPoint shift = view.window()->originInTopLevelWindow();
    return surfaceOf(editor).toWidget(rectInWindow.offsetBy(shift.x, shift.y));
}

} // namespace

void placeEditor(QWidget& editor, NSView& view, const CGRect& rect, const CGRect& opening) {
    NSWindow& window = *view.window();
    const QRect place = inSurface(editor, view, view.convertTo(rect, nullptr));
    QRegion mask = inSurface(editor, view, view.convertTo(opening, nullptr)) & place;
    // Walking from the back of the list, this cuts out the windows that come after the view's own
    // and stops there. If its own is not in the list, all of them are cut out.
    for (const auto& attached : window.topLevelWindow().attachedWindows() | std::views::reverse) {
        if (attached == &window)
            break;
        mask -= surfaceOf(editor).toWidget(attached->frame());
    }
    // No mask would show all of it, and hiding it would end the input method's work.
    mask = mask.isEmpty() ? QRect(-1, -1, 1, 1) : mask.translated(-place.topLeft());
    editor.setGeometry(place);
    if (editor.mask() != mask)
        editor.setMask(mask);

    // Focus moves only when visibility changes, so repeated calls do not pull it back.
    if (const bool shows = window.isKeyWindow(); shows != isEditorShown(editor)) {
        editor.setVisible(shows);
        (shows ? editor : surfaceOf(editor)).setFocus();
        view.setNeedsDisplay();
    }
}

bool isEditorShown(const QWidget& editor) {
    // Qt need not count a new child as hidden before anyone has shown it, so an explicit show is
    // required too.
    return !editor.isHidden() && editor.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void setEditorColors(QWidget& editor, const NSColor& text, const NSColor& selection) {
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, toQt(text));
    palette.setColor(QPalette::PlaceholderText, toQt(NSColor::secondaryLabel()));
    palette.setColor(QPalette::Highlight, toQt(selection));
    palette.setColor(QPalette::HighlightedText, toQt(text));
    editor.setPalette(palette);
}

QPoint pointInEditor(const QWidget& editor, const NSView& view, const NSEvent& event) {
    return inSurface(editor, view, {event.locationInWindow, {}}).topLeft() - editor.pos();
}

void retireEditor(QWidget& editor) {
    // Focus is moved first, since hiding a focused widget makes Qt pick the next one itself.
    surfaceOf(editor).setFocus();
    editor.hide();
    editor.deleteLater();
}

} // namespace orvane
