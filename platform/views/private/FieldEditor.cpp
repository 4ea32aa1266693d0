/*
 * Runs a Qt line edit over a text field and keeps the two in step. Typing goes from the line edit
 * into the field through `textEdited`; changes to the field come back through `followField`, which
 * runs on each window update. There is no loop, because Qt does not emit `textEdited` for text set
 * by code. Selections are an anchor and a caret, and the caret may come first.
 */
#include "platform/views/private/FieldEditor.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/views/private/EditorOverlay.h"
#include "platform/views/private/KeyTranslation.h"

#include <QLineEdit>

namespace orvane {
namespace {

/// Qt keeps this much room either side of the text.
constexpr CGFloat editorMargin = 2;

Qt::Alignment alignmentOf(const NSTextField& field) {
    const bool isMirrored = field.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    const bool isRight =
        field.alignment() == NSTextAlignment::right || (field.alignment() == NSTextAlignment::natural && isMirrored);
    // Direction is already settled here, so `AlignAbsolute` keeps Qt from mirroring left and right
    // a second time.
    return field.alignment() == NSTextAlignment::center
               ? Qt::AlignHCenter
               : (isRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

} // namespace

FieldEditor::FieldEditor(NSTextField& field)
    : field_(field), lineEdit_(EditorOverlay<QLineEdit>::open(field)),
      windowUpdates_(field.window()->observeUpdates([this] { followField(); })) {
    lineEdit_->setFrame(false);
    // Qt's default limit of 32767 characters would cut longer text short.
    lineEdit_->setMaxLength(std::numeric_limits<int>::max());
    followField();
    lineEdit_->selectAll();
    QObject::connect(lineEdit_, &QLineEdit::textEdited, lineEdit_, [this](const QString& text) {
        const Ref edited = &field_; // A handler may end the editing, and this editor with it.
        edited->NSTextField::setAttributedStringValue(NSAttributedString(text.toStdString()));
        edited->textDidChange();
    });
}

FieldEditor::~FieldEditor() {
    // The connection belongs to the line edit, which lives on until its deferred deletion, so its
    // handler could otherwise run with this object gone.
    QObject::disconnect(lineEdit_, &QLineEdit::textEdited, lineEdit_, nullptr);
    retireEditor(*lineEdit_);
}

void FieldEditor::followField() {
    // Setting even the same text would move the caret to the end and clear the selection and undo
    // history.
    if (const QString text = toQt(field_.stringValue()); text != lineEdit_->text())
        lineEdit_->setText(text);
    lineEdit_->setPlaceholderText(toQt(field_.placeholderString()));
    lineEdit_->setFont(toQt(field_.font()));
    if (const auto alignment = alignmentOf(field_) | Qt::AlignVCenter; lineEdit_->alignment() != alignment)
        lineEdit_->setAlignment(alignment);

    setEditorColors(*lineEdit_, field_.textColor(), selectionColor());

    const CGRect visible = field_.visibleRect();
    // Widening by Qt's margin puts the glyphs where the field draws its own: text at x 10, 100
    // wide, gets an editor at x 8, 104 wide. The opening grows alike only while the whole field is
    // visible; otherwise the margin would show beyond the clipped edge.
    placeEditor(*lineEdit_, field_, field_.textRect().insetBy(-editorMargin, -editorMargin),
                visible == field_.bounds() ? visible.insetBy(-editorMargin, -editorMargin) : visible);
}

bool FieldEditor::isShown() const {
    return isEditorShown(*lineEdit_);
}

int FieldEditor::positionAt(const NSEvent& event) const {
    return lineEdit_->cursorPositionAt(pointInEditor(*lineEdit_, field_, event));
}

TextSelection FieldEditor::selection() const {
    const int caret = lineEdit_->cursorPosition();
    if (!lineEdit_->hasSelectedText())
        return {caret, caret};
    // The anchor is the end away from the caret: with 3 to 7 selected and the caret at 3, it is 7.
    return {caret == lineEdit_->selectionStart() ? lineEdit_->selectionEnd() : lineEdit_->selectionStart(), caret};
}

void FieldEditor::select(TextSelection selection) {
    // A negative length selects backwards: anchor 7 and caret 3 give a length of -4 and leave the
    // caret at 3.
    lineEdit_->setSelection(selection.anchor, selection.caret - selection.anchor);
}

void FieldEditor::click(const NSEvent& event) {
    if (event.clickCount > 1)
        lineEdit_->selectAll();
    else
        lineEdit_->setCursorPosition(positionAt(event));
}

void FieldEditor::drag(const NSEvent& event) {
    // The anchor stays where the press or earlier selection put it, and only the caret follows the
    // pointer.
    select({selection().anchor, positionAt(event)});
}

bool FieldEditor::handleKey(const NSEvent& event) {
    if (!event.characters.empty()) // What is typed should be seen.
        field_.scrollToVisible(field_.bounds());
    return lineEdit_->edit(*qtEventFor(event));
}

} // namespace orvane
