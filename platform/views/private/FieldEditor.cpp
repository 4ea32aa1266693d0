#include "platform/views/private/FieldEditor.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/views/private/KeyTranslation.h"
#include "platform/views/private/WindowSurface.h"

#include <QLineEdit>

#include <ranges>

namespace orvane {
namespace {

/// Qt keeps this much room either side of the text.
constexpr CGFloat editorMargin = 2;

Qt::Alignment alignmentOf(const NSTextField& field) {
    const bool isMirrored = field.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    const bool isRight =
        field.alignment() == NSTextAlignment::right || (field.alignment() == NSTextAlignment::natural && isMirrored);
    return field.alignment() == NSTextAlignment::center
               ? Qt::AlignHCenter
               : (isRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

} // namespace

class FieldEditor::LineEdit final : public QLineEdit {
public:
    explicit LineEdit(WindowSurface& surface) : QLineEdit(&surface) {
        setFrame(false);
        setMaxLength(std::numeric_limits<int>::max());
    }

    WindowSurface& surface() const { return *static_cast<WindowSurface*>(parentWidget()); }

    bool edit(QKeyEvent& key) {
        QLineEdit::keyPressEvent(&key);
        return key.isAccepted();
    }

private:
    void mouseMoveEvent(QMouseEvent* event) override {
        QLineEdit::mouseMoveEvent(event);
        event->setAccepted(event->buttons() != Qt::NoButton); // The views under the editor are still hovered.
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QLineEdit::event(event);
        surface().sendKey(static_cast<QKeyEvent&>(*event));
        return true;
    }
};

FieldEditor::FieldEditor(NSTextField& field)
    : field_(field), lineEdit_(std::make_unique<LineEdit>(field.window()->surface()).release()),
      windowUpdates_(field.window()->observeUpdates([this] { followField(); })) {
    followField();
    lineEdit_->selectAll();
    QObject::connect(lineEdit_, &QLineEdit::textEdited, lineEdit_, [this](const QString& text) {
        const Ref edited = &field_; // A handler may end the editing, and this editor with it.
        edited->NSTextField::setAttributedStringValue(NSAttributedString(text.toStdString()));
        edited->textDidChange();
    });
}

FieldEditor::~FieldEditor() {
    QObject::disconnect(lineEdit_, &QLineEdit::textEdited, lineEdit_, nullptr);
    lineEdit_->surface().setFocus();
    lineEdit_->hide();
    lineEdit_->deleteLater();
}

void FieldEditor::followField() {
    if (const QString text = toQt(field_.stringValue()); text != lineEdit_->text())
        lineEdit_->setText(text);
    lineEdit_->setPlaceholderText(toQt(field_.placeholderString()));
    lineEdit_->setFont(toQt(field_.font()));
    if (const auto alignment = alignmentOf(field_) | Qt::AlignVCenter; lineEdit_->alignment() != alignment)
        lineEdit_->setAlignment(alignment);

    QPalette palette = lineEdit_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, toQt(field_.textColor()));
    palette.setColor(QPalette::PlaceholderText, toQt(NSColor::secondaryLabel()));
    palette.setColor(QPalette::Highlight, toQt(selectionColor()));
    palette.setColor(QPalette::HighlightedText, toQt(field_.textColor()));
    lineEdit_->setPalette(palette);

    const NSWindow& window = *field_.window();
    const auto inSurface = [&](const CGRect& rect) {
        const CGPoint shift = window.originInTopLevelWindow();
        return lineEdit_->surface().toWidget(field_.convertTo(rect, nullptr).offsetBy(shift.x, shift.y));
    };
    const QRect place = inSurface(field_.textRect().insetBy(-editorMargin, -editorMargin));
    const CGRect visible = field_.visibleRect();
    QRegion opening = inSurface(visible == field_.bounds() ? visible.insetBy(-editorMargin, -editorMargin) : visible)
                          .translated(-place.topLeft()) &
                      QRect({}, place.size());
    for (const auto& attached : field_.window()->topLevelWindow().attachedWindows() | std::views::reverse) {
        if (attached == &window)
            break;
        opening -= lineEdit_->surface().toWidget(attached->frame()).translated(-place.topLeft());
    }
    lineEdit_->setGeometry(place);
    if (opening.isEmpty()) // No mask would show all of it, and hiding it would end the input method's work.
        opening = QRect(-1, -1, 1, 1);
    if (lineEdit_->mask() != opening)
        lineEdit_->setMask(opening);

    if (const bool shows = window.isKeyWindow(); shows != isShown()) {
        lineEdit_->setVisible(shows);
        (shows ? static_cast<QWidget&>(*lineEdit_) : lineEdit_->surface()).setFocus();
        field_.setNeedsDisplay();
    }
}

bool FieldEditor::isShown() const {
    return !lineEdit_->isHidden() && lineEdit_->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

int FieldEditor::positionAt(const NSEvent& event) const {
    const CGPoint point = event.locationInWindow + field_.window()->originInTopLevelWindow();
    return lineEdit_->cursorPositionAt(lineEdit_->surface().toWidget({point, {}}).topLeft() - lineEdit_->pos());
}

TextSelection FieldEditor::selection() const {
    const int caret = lineEdit_->cursorPosition();
    if (!lineEdit_->hasSelectedText())
        return {caret, caret};
    return {caret == lineEdit_->selectionStart() ? lineEdit_->selectionEnd() : lineEdit_->selectionStart(), caret};
}

void FieldEditor::select(TextSelection selection) {
    lineEdit_->setSelection(selection.anchor, selection.caret - selection.anchor);
}

void FieldEditor::click(const NSEvent& event) {
    if (event.clickCount > 1)
        lineEdit_->selectAll();
    else
        lineEdit_->setCursorPosition(positionAt(event));
}

void FieldEditor::drag(const NSEvent& event) {
    select({selection().anchor, positionAt(event)});
}

bool FieldEditor::handleKey(const NSEvent& event) {
    if (!event.characters.empty()) // What is typed should be seen.
        field_.scrollToVisible(field_.bounds());
    return lineEdit_->edit(*qtEventFor(event));
}

} // namespace orvane
