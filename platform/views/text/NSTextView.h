#pragma once

#include "platform/core/NSNotificationCenter.h"
#include "platform/graphics/text/NSFont.h"
#include "platform/views/NSView.h"

namespace orvane {

/// Posted by a text view when the person has changed its text. Setting the text in code posts nothing.
inline constexpr NSNotification::Name NSTextDidChangeNotification = "NSTextDidChange";

/// Plain text of any length to read or edit, in one font and without a background. Tab leaves it.
///
/// As a scroll view's document it takes the clip view's width, and is at least as high. Otherwise it is as high as its
/// text wants to be at the width it is given.
class NSTextView : public NSView {
public:
    explicit NSTextView(const CGRect& frame = {});
    ~NSTextView() override;

    std::string string() const;
    virtual void setString(std::string_view text);

    const NSFont& font() const { return font_; }
    void setFont(const NSFont& font);
    /// Of the caret too.
    const NSColor& textColor() const { return textColor_; }
    void setTextColor(const NSColor& color);
    const NSColor& selectedTextBackgroundColor() const { return selectedTextBackgroundColor_; }
    void setSelectedTextBackgroundColor(const NSColor& color);
    /// Room at the sides, and above and below.
    CGSize textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(CGSize inset);

    bool isEditable() const { return isEditable_; }
    void setEditable(bool editable);
    bool isSelectable() const { return isSelectable_ || isEditable_; }
    void setSelectable(bool selectable);

    bool isFlipped() const override { return true; }
    void setFrameSize(CGSize size) override;
    bool hasHeightForWidth() const override { return true; }
    CGFloat intrinsicHeightForWidth(CGFloat width) const override;

    bool acceptsFirstResponder() const override { return isSelectable(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    bool keyDown(const NSEvent& event) override;
    std::optional<NSCursor> cursorAt(CGPoint point) const override;

    NSAccessibilityValue accessibilityValue() const override { return string(); }
    bool isAccessibilityEnabled() const override { return isSelectable(); }
    std::optional<TextSelection> accessibilitySelection() const override;
    void setAccessibilitySelection(TextSelection selection) override;
    bool accessibilityReplaceCharacters(TextSelection range, const std::string& text) override;

protected:
    void draw(CGContext& context) override;
    void viewDidMoveToSuperview() override;

private:
    struct Storage;

    CGRect textRect() const;
    void textDidChangeShape();
    void followView();
    void abilitiesDidChange();

    std::unique_ptr<Storage> storage_;
    NSFont font_;
    NSColor textColor_ = NSColor::label();
    NSColor selectedTextBackgroundColor_;
    CGSize textContainerInset_;
    bool isEditable_ = true;
    bool isSelectable_ = true;
};

} // namespace orvane
