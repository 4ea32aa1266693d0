/*
 * Shows and edits plain text that one `QTextDocument` holds for as long as the view lives. Without
 * the focus the view paints that document itself; with it, a `QTextEdit` laid over the view edits
 * the same document and paints in its place. Changes of text, font or inset go through
 * `textDidChangeShape`, which sizes the view anew, while `followView` brings the editor into line
 * with the view. The editor exists only between `becomeFirstResponder` and `resignFirstResponder`,
 * so code that uses it must check for null.
 */
#include "platform/views/text/NSTextView.h"

#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/views/private/EditorOverlay.h"
#include "platform/views/private/FieldEditor.h"
#include "platform/views/private/KeyTranslation.h"
#include "platform/views/scrolling/NSClipView.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

namespace orvane {

/// The view draws the same document that the editor edits, so nothing shifts as the focus comes and goes.
struct NSTextView::Storage {
    QTextDocument document;
    /// Only while the view has the focus.
    EditorOverlay<QTextEdit>* editor = nullptr;
    Subscription windowUpdates;
    // True while `setString` replaces the text. An open editor emits `textChanged` for that too,
    // and the handler must not report it as typing.
    bool isSettingText = false;
};

NSTextView::NSTextView(const CGRect& frame)
    : NSView(frame), storage_(std::make_unique<Storage>()),
      selectedTextBackgroundColor_(FieldEditor::selectionColor()) {
    setAccessibilityRole(NSAccessibilityRole::textArea);
    setAutoresizingMask({Autoresizing::width, Autoresizing::height});

    // `AlignAbsolute` keeps Qt from swapping the sides for right-to-left text, so paragraphs line
    // up on the interface's side while each takes its reading direction from its letters.
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    QTextOption option((isMirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    storage_->document.setDefaultTextOption(option);
    // Qt's own margin would come on top of the inset, which `textRect` counts as the only room
    // around the text.
    storage_->document.setDocumentMargin(0);
    storage_->document.setDefaultFont(toQt(font_));
}

NSTextView::~NSTextView() = default;

std::string NSTextView::string() const {
    // Unlike `toPlainText`, this keeps spaces that don't break.
    return storage_->document.toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n')
        .toStdString();
}

void NSTextView::setString(std::string_view text) {
    storage_->isSettingText = true;
    storage_->document.setPlainText(toQt(text));
    storage_->isSettingText = false;
    textDidChangeShape();
    postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
}

void NSTextView::setFont(const NSFont& font) {
    font_ = font;
    storage_->document.setDefaultFont(toQt(font));
    textDidChangeShape();
}

void NSTextView::setTextColor(const NSColor& color) {
    textColor_ = color;
    setNeedsDisplay();
}

void NSTextView::setSelectedTextBackgroundColor(const NSColor& color) {
    selectedTextBackgroundColor_ = color;
    setNeedsDisplay();
}

void NSTextView::setTextContainerInset(CGSize inset) {
    textContainerInset_ = inset;
    textDidChangeShape();
}

void NSTextView::setEditable(bool editable) {
    isEditable_ = editable;
    abilitiesDidChange();
}

void NSTextView::setSelectable(bool selectable) {
    isSelectable_ = selectable;
    abilitiesDidChange();
}

void NSTextView::abilitiesDidChange() {
    if (!isSelectable() && isFirstResponder())
        window()->makeFirstResponder(nullptr);
    followView();
    setNeedsDisplay();
}

CGRect NSTextView::textRect() const {
    return {textContainerInset_.width, textContainerInset_.height,
            std::max(bounds().width() - 2 * textContainerInset_.width, 1.0),
            std::max(bounds().height() - 2 * textContainerInset_.height, 1.0)};
}

// Although const, it leaves the shared document wrapped to the given width until the next call. A
// width of 200 with an inset of 10 by 8 leaves 180 for the text, and text 33.2 high then gives 34
// + 16 = 50. The room is at least 1, as Qt takes a text width of -1 to mean no wrapping.
CGFloat NSTextView::intrinsicHeightForWidth(CGFloat width) const {
    if (const CGFloat room = std::max(width - 2 * textContainerInset_.width, 1.0);
        storage_->document.textWidth() != room)
        storage_->document.setTextWidth(room);
    return std::ceil(storage_->document.size().height()) + 2 * textContainerInset_.height;
}

// Inside a clip view that isn't using constraints, the size asked for gives way to the clip
// view's. If that is 300 by 200, text needing 150 gets 300 by 200, and text needing 450 gets 300
// by 450.
void NSTextView::setFrameSize(CGSize size) {
    if (const auto* clipView = dynamic_cast<NSClipView*>(superview());
        clipView && translatesAutoresizingMaskIntoConstraints()) {
        size = clipView->frame().size;
        size.height = std::max(size.height, intrinsicHeightForWidth(size.width));
    }
    NSView::setFrameSize(size);
}

void NSTextView::viewDidMoveToSuperview() {
    NSView::viewDidMoveToSuperview();
    textDidChangeShape();
}

void NSTextView::textDidChangeShape() {
    setFrameSize(frame().size);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void NSTextView::draw(CGContext& context) {
    if (storage_->editor && isEditorShown(*storage_->editor))
        return;
    // Called for its side effect: a measurement at another width may have left the document
    // wrapped to that one.
    intrinsicHeightForWidth(bounds().width());
    context.translateBy(textRect().minX(), textRect().minY());
    QAbstractTextDocumentLayout::PaintContext look;
    look.palette.setColor(QPalette::Text, toQt(textColor_));
    look.clip = toQt(context.boundingBoxOfClipPath());
    if (QPainter* painter = context.canvas().painter()) {
        painter->save();
        storage_->document.documentLayout()->draw(painter, look);
        painter->restore();
    }
}

bool NSTextView::becomeFirstResponder() {
    if (!acceptsFirstResponder() || !window())
        return false;
    auto* editor = storage_->editor = EditorOverlay<QTextEdit>::open(*this);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setAcceptRichText(false);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setFont(toQt(font_));
    editor->setDocument(&storage_->document);
    editor->moveCursor(QTextCursor::End);
    followView();
    storage_->windowUpdates = window()->observeUpdates([this] { followView(); });

    // Connected after the setup, so nothing the setup emits counts as typing. Observers hear of
    // the change last, once the view has its new size and the editor its place.
    QObject::connect(editor, &QTextEdit::textChanged, editor, weakly(this, [this] {
                         if (storage_->isSettingText || !storage_->editor)
                             return;
                         textDidChangeShape();
                         followView();
                         postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
                         NSNotificationCenter::defaultCenter().post({NSTextDidChangeNotification, this});
                     }));
    return true;
}

// The order matters. The editor is forgotten and its signal cut before the document is taken away,
// so that swap is not reported as a change. `setDocument(nullptr)` leaves the editor with an empty
// document of its own, and the text stays with the view.
bool NSTextView::resignFirstResponder() {
    storage_->windowUpdates = {};
    if (QTextEdit* editor = std::exchange(storage_->editor, nullptr)) {
        QObject::disconnect(editor, &QTextEdit::textChanged, editor, nullptr);
        editor->setDocument(nullptr);
        retireEditor(*editor);
    }
    setNeedsDisplay();
    return true;
}

void NSTextView::followView() {
    QTextEdit* editor = storage_->editor;
    if (!editor)
        return;
    // The two are opposites, so equal values mean the editor is out of step: not read-only and not
    // editable leads to `setReadOnly(true)`.
    if (editor->isReadOnly() == isEditable_)
        editor->setReadOnly(!isEditable_);
    setEditorColors(*editor, textColor_, selectedTextBackgroundColor_);
    placeEditor(*editor, *this, textRect(), visibleRect());
    editor->verticalScrollBar()->setValue(0); // It is as high as its text, and the scroll view does the scrolling.
}

bool NSTextView::mouseDown(const NSEvent& event) {
    QTextEdit* editor = storage_->editor;
    if (editor)
        editor->setTextCursor(editor->cursorForPosition(pointInEditor(*editor, *this, event)));
    return editor != nullptr;
}

// The anchor stays where the press put it and only the caret moves: a press at 3 dragged to 9
// selects {3, 9}, and back to 1, {3, 1}.
void NSTextView::mouseDragged(const NSEvent& event) {
    if (const QTextEdit* editor = storage_->editor)
        setAccessibilitySelection({editor->textCursor().anchor(),
                                   editor->cursorForPosition(pointInEditor(*editor, *this, event)).position()});
}

bool NSTextView::keyDown(const NSEvent& event) {
    if (!storage_->editor || event.key == NSEvent::Key::tab || event.key == NSEvent::Key::escape)
        return false;
    const bool isTaken = storage_->editor->edit(*qtEventFor(event));
    if (storage_->editor) { // An observer of the change may have moved the focus.
        followView();
        // The editor sits at `textRect` and is never scrolled, so adding that origin gives view
        // coordinates. The negative inset makes the rectangle taller, so the room above the first
        // line and below the last scrolls into sight too.
        const CGRect caret = fromQt(storage_->editor->cursorRect()).offsetBy(textRect().minX(), textRect().minY());
        scrollToVisible(caret.insetBy(0, -textContainerInset_.height));
    }
    return isTaken;
}

std::optional<NSCursor> NSTextView::cursorAt(CGPoint) const {
    return isSelectable() ? std::optional(NSCursor::iBeam) : std::nullopt;
}

std::optional<TextSelection> NSTextView::accessibilitySelection() const {
    if (!storage_->editor)
        return TextSelection{};
    return TextSelection{storage_->editor->textCursor().anchor(), storage_->editor->textCursor().position()};
}

void NSTextView::setAccessibilitySelection(TextSelection selection) {
    if (!storage_->editor)
        return;
    // Qt counts a closing paragraph separator: "abc" has 4 characters, so 3 is the last position,
    // after the "c". Empty text has 1, which gives 0.
    const int last = storage_->document.characterCount() - 1;
    QTextCursor cursor(&storage_->document);
    cursor.setPosition(std::clamp(selection.anchor, 0, last));
    cursor.setPosition(std::clamp(selection.caret, 0, last), QTextCursor::KeepAnchor);
    storage_->editor->setTextCursor(cursor);
}

bool NSTextView::accessibilityReplaceCharacters(TextSelection range, const std::string& text) {
    if (!isEditable_)
        return false;
    const int last = storage_->document.characterCount() - 1;
    QTextCursor cursor(&storage_->document);
    cursor.setPosition(std::clamp(range.start(), 0, last));
    cursor.setPosition(std::clamp(range.end(), 0, last), QTextCursor::KeepAnchor);
    cursor.insertText(toQt(text));
    if (storage_->editor) {
        storage_->editor->setTextCursor(cursor); // Its own signal tells of the change.
    } else {
        // Without an editor no `textChanged` handler is connected, so its steps are done here by
        // hand.
        textDidChangeShape();
        postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
        NSNotificationCenter::defaultCenter().post({NSTextDidChangeNotification, this});
    }
    return true;
}

} // namespace orvane
