#pragma once

#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/views/text/NSTextView.h"

namespace orvane {

class RVOTextView;

/// Hears of the edits and the focus of a text view. Held weakly.
class RVOTextViewDelegate {
public:
    /// The person has changed the text.
    virtual void textViewDidChange(RVOTextView& textView) = 0;
    virtual void textViewDidBecomeFirstResponder(RVOTextView& textView) = 0;
    virtual void textViewDidResignFirstResponder(RVOTextView& textView) = 0;

protected:
    ~RVOTextViewDelegate() = default;
};

/// Plain text of several lines with a placeholder. Inside an `RVOScrollView` it keeps that view's border up to date.
///
/// - Shows: the text, or the placeholder while it is empty.
/// - States: focused or not, which its scroll view's border shows.
/// - Keys: those of text editing.
/// - Accessibility: a text area, named by its placeholder where nothing else names it.
/// - Reports: each change and each gain and loss of the focus to its delegate.
/// - Owner: the scroll view that frames it; it holds its delegate weakly.
class RVOTextView : public NSTextView {
public:
    explicit RVOTextView(const CGRect& frame = {});

    RVOTextViewDelegate* textViewDelegate() const { return textViewDelegate_.get(); }
    void setTextViewDelegate(Weak<RVOTextViewDelegate> delegate) { textViewDelegate_ = std::move(delegate); }
    /// Shows while there is no text, from the next display on.
    const std::optional<NSAttributedString>& placeholderAttributedText() const { return placeholderAttributedText_; }
    void setPlaceholderAttributedText(std::optional<NSAttributedString> text) {
        placeholderAttributedText_ = std::move(text);
    }
    /// A disabled text can be neither edited nor selected.
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    /// Also sets the colour of the selection and the text's distance from the frame.
    void setFontStyle(const BRXFontSettings& style);

    void setString(std::string_view text) override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void focusMarkingDidChange() override { showFocus(isFirstResponder()); }
    /// Its own, or else the placeholder.
    std::string accessibilityTitle() const override;

protected:
    void draw(CGContext& context) override;

private:
    void textDidChange();
    void showFocus(bool hasFocus);

    Weak<RVOTextViewDelegate> textViewDelegate_;
    std::optional<NSAttributedString> placeholderAttributedText_;
    bool drawPlaceholderText_ = true;
    bool isEnabled_ = true;
    Subscription textChanges_;
};

} // namespace orvane
