/*
 * Shows a run of styled text as either a fixed label or an editable field, and answers layout,
 * drawing, mouse, keys and accessibility from one lazily built text layout. Changed text goes
 * through `invalidateText`, which drops that layout so the next measurement or drawing builds it
 * anew. Becoming first responder decides who handles input: an editable field creates a
 * `FieldEditor` and forwards events to it, while a label keeps its own selection here. Resigning
 * discards both, and the end-of-editing callback runs only if there was an editor.
 */
#include "platform/views/text/NSTextField.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/text/TextLayout.h"
#include "platform/views/NSPasteboard.h"
#include "platform/views/NSWindow.h"
#include "platform/views/private/FieldEditor.h"

#include <cmath>

namespace orvane {

NSTextField::NSTextField() {
    setContentHuggingPriority(NSLayoutPriority::defaultHigh, NSUserInterfaceLayoutOrientation::vertical);
}

NSTextField::~NSTextField() = default;

// Editing is turned off before the text is set, so the new text is announced as a changed title
// and not as a changed value.
Ref<NSTextField> NSTextField::makeLabel(std::string text, NSFont font, NSColor color) {
    auto label = make<NSTextField>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setEditable(false);
    label->setFont(font);
    label->setTextColor(color);
    label->setStringValue(std::move(text));
    return label;
}

void NSTextField::setStringValue(std::string text) {
    setAttributedStringValue(NSAttributedString(std::move(text)));
}

void NSTextField::setAttributedStringValue(NSAttributedString text) {
    // Compared before the move below replaces the old text. A change of attributes alone keeps the
    // selection, but different characters reset it, since its offsets counted into the old string.
    const bool isNew = text.string() != text_.string();
    text_ = std::move(text);
    if (isNew)
        selection_ = pressedSelection_ = {};
    invalidateText();
    if (isNew)
        postAccessibilityNotification(isEditable_ ? NSAccessibilityNotification::valueChanged
                                                  : NSAccessibilityNotification::titleChanged);
}

void NSTextField::setPlaceholderString(const std::string& placeholder) {
    change(placeholder_, placeholder);
}

void NSTextField::setFont(const NSFont& font) {
    change(font_, font);
}

void NSTextField::setTextColor(const NSColor& color) {
    // Colour is handed over at drawing time and is no part of the layout, so a redraw is enough.
    if (std::exchange(textColor_, color) != color)
        setNeedsDisplay();
}

void NSTextField::setParagraphStyle(const NSParagraphStyle& style) {
    change(paragraphStyle_, style);
}

void NSTextField::setAlignment(NSTextAlignment alignment) {
    change(paragraphStyle_.alignment, alignment);
}

void NSTextField::setLineBreakMode(NSLineBreakMode mode) {
    change(paragraphStyle_.lineBreakMode, mode);
}

void NSTextField::setKern(CGFloat kern) {
    change(kern_, kern);
}

void NSTextField::setMaximumNumberOfLines(int count) {
    change(maximumNumberOfLines_, count);
}

void NSTextField::setUsesSingleLineMode(bool usesSingleLine) {
    change(usesSingleLineMode_, usesSingleLine);
}

void NSTextField::setTextInsets(const NSEdgeInsets& insets) {
    change(textInsets_, insets);
}

void NSTextField::setEditable(bool editable) {
    // Without this return, setting the same value again would end an edit in progress.
    if (isEditable_ == editable)
        return;
    change(isEditable_, editable);
    endEditing();
}

void NSTextField::setSelectable(bool selectable) {
    isSelectable_ = selectable;
    if (!isSelectable())
        endEditing();
}

void NSTextField::setEnabled(bool enabled) {
    change(isEnabled_, enabled);
    if (!enabled)
        endEditing();
}

// Goes through the window, so that giving up the focus takes the usual path and
// `resignFirstResponder` does the cleaning up.
void NSTextField::endEditing() {
    if (isFirstResponder())
        window()->makeFirstResponder(nullptr);
}

void NSTextField::invalidateText() {
    // Dropped first, so that whatever measures the text from here on, the editor included, gets a
    // fresh layout.
    textLayout_.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    if (editor_)
        editor_->followField();
}

// Builds the layout on first use and keeps it until the text is invalidated or the interface
// direction differs from the one it was built for.
const TextLayout& NSTextField::textLayout() const {
    const auto direction = userInterfaceLayoutDirection();
    if (!textLayout_ || textLayoutDirection_ != direction) {
        NSAttributedString shown = text_;
        // With no text the placeholder is laid out instead, so an empty field still has a height
        // and a baseline.
        if (shown.runs().empty())
            shown = {placeholder_, {.foregroundColor = NSColor::secondaryLabel()}};
        for (auto& run : shown.runs()) {
            // The field's kerning is only a default: a run that brings its own font or kerning is
            // left as it is.
            if (!run.attributes.font && run.attributes.kern == 0)
                run.attributes.kern = kern_;
        }
        textLayoutDirection_ = direction;
        textLayout_ = std::make_unique<TextLayout>(
            shown, TextLayout::Options{.font = font_,
                                       .paragraphStyle = paragraphStyle_,
                                       .maximumNumberOfLines = maximumNumberOfLines_,
                                       .isSingleLine = usesSingleLineMode_ || isEditable_,
                                       .isRightToLeft = direction == NSUserInterfaceLayoutDirection::rightToLeft});
    }
    return *textLayout_;
}

// The area that text is drawn and hit-tested in; it never gets a negative size from the insets.
CGRect NSTextField::textRect() const {
    const auto [top, left, bottom, right] = textInsets_;
    CGRect rect{left, top, std::max(bounds().width() - left - right, 0.0),
                std::max(bounds().height() - top - bottom, 0.0)};
    // Centres the line vertically. In a height of 32 with text 17 high, (32 - 17) / 2 is floored
    // to 7, leaving 18. Text 40 high gives -4, which grows the area evenly above and below.
    if (isEditable_) // Where the editor will put it.
        rect = rect.insetBy(0, std::floor((rect.height() - textLayout().naturalHeight()) / 2));
    return rect;
}

std::vector<CGRect> NSTextField::rectsOfRun(std::size_t run) const {
    const CGRect area = textRect();
    auto rects = textLayout().rectsOfRun(run, area.width());
    for (CGRect& rect : rects)
        rect = rect.offsetBy(area.minX(), area.minY());
    return rects;
}

CGSize NSTextField::intrinsicContentSize() const {
    // A field's width is not its text's, which spares shaping all of it on each key.
    const CGFloat height = textLayout().naturalHeight() + textInsets_.top + textInsets_.bottom;
    if (isEditable_)
        return {noIntrinsicMetric, height};
    return {textLayout().naturalSize().width + textInsets_.left + textInsets_.right, height};
}

bool NSTextField::hasHeightForWidth() const {
    return textLayout().wraps();
}

CGFloat NSTextField::intrinsicHeightForWidth(CGFloat width) const {
    // A label with no room at all shows nothing, and must not tower up a letter a line.
    const CGFloat room = width - textInsets_.left - textInsets_.right;
    // The limit is one point size: at 13 points, a room of 10 yields the unwrapped height, a room
    // of 13 the wrapped one.
    const CGSize size = room < font_.pointSize ? textLayout().naturalSize() : textLayout().sizeForWidth(room);
    return size.height + textInsets_.top + textInsets_.bottom;
}

std::optional<CGFloat> NSTextField::firstBaselineOffsetFromTop() const {
    return textInsets_.top + textLayout().firstBaseline();
}

void NSTextField::draw(CGContext& context) {
    if (editor_ && editor_->isShown())
        return;
    // Filled before the text is drawn, so that the glyphs lie on top of the highlight.
    if (!selection_.isEmpty()) {
        const CGRect area = textRect();
        CGPath highlight;
        for (const CGRect& rect : textLayout().rectsOf(selection_, area.width()))
            highlight.addPath(CGPath::rect(context.alignedToPixels(rect.offsetBy(area.minX(), area.minY()))));
        context.fill(highlight, FieldEditor::selectionColor());
    }
    textLayout().draw(context, textRect(), textColor_);
}

bool NSTextField::becomeFirstResponder() {
    if (!acceptsFirstResponder())
        return false;
    // A label gets no editor; the absence of one is what sends mouse and keys to the label's own
    // handling.
    if (isEditable_)
        editor_ = std::make_unique<FieldEditor>(*this);
    setNeedsDisplay();
    return true;
}

bool NSTextField::resignFirstResponder() {
    select({});
    // The editor is gone before the callback runs, so code called from there finds the field no
    // longer editing.
    if (std::exchange(editor_, nullptr)) {
        setNeedsDisplay();
        invokeCallback(*this, onEndEditing);
    }
    return true;
}

bool NSTextField::mouseDown(const NSEvent& event) {
    if (editor_) {
        editor_->click(event);
        return true;
    }
    // A label reacts only once it has the focus; it doesn't take it here.
    if (!acceptsFirstResponder() || !isFirstResponder())
        return false;
    const int offset = offsetAt(event);
    // `pressedSelection_` is what the press itself covers: the old anchor with shift, a point for
    // one click, a word for two, everything for more. The drag handler then extends it.
    if (event.modifierFlags.contains(NSEvent::Modifier::shift))
        pressedSelection_ = {selection_.anchor, selection_.anchor};
    else if (event.clickCount == 1)
        pressedSelection_ = {offset, offset};
    else
        pressedSelection_ =
            event.clickCount == 2 ? textLayout().wordAt(offset) : TextSelection{0, textLayout().length()};
    mouseDragged(event);
    return true;
}

void NSTextField::mouseDragged(const NSEvent& event) {
    if (editor_)
        return editor_->drag(event);
    if (!isFirstResponder())
        return;
    // What was pressed stays selected whichever way the drag goes. With a word at 4 to 9, dragging
    // to 12 gives {4, 12}, to 6 gives {4, 9}, and to 2 gives {9, 2}, anchored at the word's far
    // end.
    const auto [start, end] = pressedSelection_;
    const int offset = offsetAt(event);
    select(offset < start ? TextSelection{end, offset} : TextSelection{start, std::max(offset, end)});
}

int NSTextField::offsetAt(const NSEvent& event) const {
    // Uses the same origin and width as drawing, or clicks would land on other characters than
    // those shown.
    return textLayout().offsetAt(convertFrom(event.locationInWindow, nullptr) - textRect().origin, textRect().width());
}

void NSTextField::select(TextSelection selection) {
    if (std::exchange(selection_, selection) != selection)
        setNeedsDisplay();
}

// Returns false for whatever it doesn't handle, including a copy with nothing selected.
bool NSTextField::handleShortcutInLabel(const NSEvent& event) {
    if (!isFirstResponder() || !event.modifierFlags.contains(NSEvent::Modifier::command))
        return false;
    if (event.characters == "a")
        select({0, textLayout().length()});
    else if (event.characters == "c" && !selection_.isEmpty())
        NSPasteboard::general().setString(textLayout().textOf(selection_));
    else
        return false;
    return true;
}

bool NSTextField::keyDown(const NSEvent& event) {
    if (!editor_)
        return handleShortcutInLabel(event);
    // Left unhandled even while editing, so the editor never sees these keys.
    if (event.key == NSEvent::Key::tab || event.key == NSEvent::Key::escape)
        return false;
    if (event.key != NSEvent::Key::return_)
        return editor_->handleKey(event);
    // Read before the call, as the callback may itself replace `onCommit`. Without a handler,
    // return counts as unhandled.
    const bool commits = onCommit != nullptr;
    invokeCallback(*this, onCommit);
    return commits;
}

void NSTextField::textDidChange() {
    invokeCallback(*this, onChange);
}

std::optional<NSCursor> NSTextField::cursorAt(CGPoint) const {
    return acceptsFirstResponder() ? std::optional(NSCursor::iBeam) : std::nullopt;
}

NSAccessibilityRole NSTextField::accessibilityRole() const {
    // A role from the base class wins over the ones derived here.
    if (const auto role = NSView::accessibilityRole(); role != NSAccessibilityRole::unknown)
        return role;
    if (isEditable_)
        return NSAccessibilityRole::textField;
    return accessibilityName().empty() ? NSAccessibilityRole::unknown : NSAccessibilityRole::staticText;
}

std::string NSTextField::accessibilityTitle() const {
    const std::string title = NSView::accessibilityTitle();
    // A field is titled by its placeholder, as its text is its value; a label is titled by its
    // text.
    return !title.empty() ? title : isEditable_ ? placeholder_ : stringValue();
}

NSAccessibilityValue NSTextField::accessibilityValue() const {
    return stringValue();
}

std::optional<TextSelection> NSTextField::accessibilitySelection() const {
    if (!isSelectable())
        return std::nullopt;
    // While editing, the selection lives in the editor and not in `selection_`.
    return editor_ ? editor_->selection() : selection_;
}

void NSTextField::setAccessibilitySelection(TextSelection selection) {
    if (editor_)
        editor_->select(selection);
    else if (isFirstResponder())
        select(selection);
}

bool NSTextField::accessibilityReplaceCharacters(TextSelection range, const std::string& text) {
    if (!isEditable_ || !isEnabled_)
        return false;
    // Offsets are counted in the UTF-16 units of `QString`; in the UTF-8 string, "é" alone would
    // take two places.
    QString value = toQt(stringValue());
    const auto start = std::clamp<qsizetype>(range.start(), 0, value.size());
    // Clamped from `start`, so the length can't be negative. Replacing 2 to 9 of "abc" with "XY"
    // covers 2 to 3, giving "abXY" with the caret at 4.
    const auto end = std::clamp<qsizetype>(range.end(), start, value.size());
    const QString inserted = toQt(text);
    value.replace(start, end - start, inserted);
    setStringValue(value.toStdString());
    const auto caret = static_cast<int>(start + inserted.size());
    // Must follow `setStringValue`, which resets the selection. `onChange` comes last and so sees
    // both the new text and the caret.
    setAccessibilitySelection({caret, caret});
    textDidChange();
    return true;
}

} // namespace orvane
