#pragma once

#include "platform/graphics/text/NSAttributedString.h"
#include "platform/views/NSView.h"

namespace orvane {

class FieldEditor;
class TextLayout;

/// A text on show, or one line of text to edit. It has no background or border of its own, and is editable at first.
///
/// As a label it draws from the top, and its height follows the width it is given when it wraps.
class NSTextField : public NSView {
public:
    NSTextField();
    ~NSTextField() override;
    /// A field that can't be edited.
    static Ref<NSTextField> makeLabel(std::string text, NSFont font = {}, NSColor color = NSColor::label());

    /// These tell of what the person does. Setting the text in code runs none.
    std::function<void()> onChange, onEndEditing;
    /// Runs on Return. Without it the key goes up the responder chain.
    std::function<void()> onCommit;

    std::string stringValue() const { return text_.string(); }
    /// Drops all attributes.
    virtual void setStringValue(std::string text);
    const NSAttributedString& attributedStringValue() const { return text_; }
    virtual void setAttributedStringValue(NSAttributedString text);
    const std::string& placeholderString() const { return placeholder_; }
    void setPlaceholderString(const std::string& placeholder);

    // These apply where the text has no attribute of its own.

    const NSFont& font() const { return font_; }
    void setFont(const NSFont& font);
    const NSColor& textColor() const { return textColor_; }
    void setTextColor(const NSColor& color);
    const NSParagraphStyle& paragraphStyle() const { return paragraphStyle_; }
    void setParagraphStyle(const NSParagraphStyle& style);
    NSTextAlignment alignment() const { return paragraphStyle_.alignment; }
    void setAlignment(NSTextAlignment alignment);
    NSLineBreakMode lineBreakMode() const { return paragraphStyle_.lineBreakMode; }
    void setLineBreakMode(NSLineBreakMode mode);
    /// Extra room after each letter.
    void setKern(CGFloat kern);

    /// 0 for no limit.
    int maximumNumberOfLines() const { return maximumNumberOfLines_; }
    void setMaximumNumberOfLines(int count);
    /// Shows line breaks as spaces, and never wraps.
    bool usesSingleLineMode() const { return usesSingleLineMode_; }
    void setUsesSingleLineMode(bool usesSingleLine);
    /// Room between the bounds and the text.
    void setTextInsets(const NSEdgeInsets& insets);

    bool isEditable() const { return isEditable_; }
    void setEditable(bool editable);
    /// Whether the person can select and copy the text of a label. One that is selectable takes clicks.
    bool isSelectable() const { return isSelectable_ || isEditable_; }
    void setSelectable(bool selectable);
    bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled);
    bool isEditing() const { return editor_ != nullptr; }

    /// Where a run of the attributed text stands, line by line.
    std::vector<CGRect> rectsOfRun(std::size_t run) const;

    bool isFlipped() const override { return true; }
    CGSize intrinsicContentSize() const override;
    bool hasHeightForWidth() const override;
    CGFloat intrinsicHeightForWidth(CGFloat width) const override;
    std::optional<CGFloat> firstBaselineOffsetFromTop() const override;

    bool acceptsFirstResponder() const override { return isSelectable() && isEnabled_; }
    /// Tab passes over a label.
    bool canBecomeKeyView() const override { return isEditable_ && NSView::canBecomeKeyView(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    bool keyDown(const NSEvent& event) override;
    std::optional<NSCursor> cursorAt(CGPoint point) const override;

    NSAccessibilityRole accessibilityRole() const override;
    std::string accessibilityTitle() const override;
    NSAccessibilityValue accessibilityValue() const override;
    bool isAccessibilityEnabled() const override { return isEnabled_; }
    std::optional<TextSelection> accessibilitySelection() const override;
    void setAccessibilitySelection(TextSelection selection) override;
    bool accessibilityReplaceCharacters(TextSelection range, const std::string& text) override;

protected:
    void draw(CGContext& context) override;
    /// The person has changed the text. The base runs `onChange`.
    virtual void textDidChange();

private:
    friend class FieldEditor;

    const TextLayout& textLayout() const;
    CGRect textRect() const;
    void invalidateText();
    void endEditing();
    int offsetAt(const NSEvent& event) const;
    void select(TextSelection selection);
    bool handleShortcutInLabel(const NSEvent& event);
    template <class T>
    void change(T& stored, const T& value) {
        if (std::exchange(stored, value) != value)
            invalidateText();
    }

    NSAttributedString text_;
    std::string placeholder_;
    NSFont font_;
    NSColor textColor_ = NSColor::label();
    NSParagraphStyle paragraphStyle_;
    CGFloat kern_ = 0;
    int maximumNumberOfLines_ = 0;
    NSEdgeInsets textInsets_;
    bool usesSingleLineMode_ = false;
    bool isEditable_ = true;
    bool isSelectable_ = false;
    bool isEnabled_ = true;
    /// A label's, while it has the focus. The editor has its own.
    TextSelection selection_;
    /// What the last press selected, which a drag only adds to.
    TextSelection pressedSelection_;
    mutable std::unique_ptr<TextLayout> textLayout_;
    mutable NSUserInterfaceLayoutDirection textLayoutDirection_{};
    std::unique_ptr<FieldEditor> editor_;
};

} // namespace orvane
