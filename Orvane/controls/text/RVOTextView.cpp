/*
 * A text view that draws its own placeholder and passes its enabled state and focus on to the
 * bordered scroll view around it. Edits arrive by notification, set the placeholder flag and then
 * reach the delegate. Focus changes go to the frame first and to the delegate only if they took
 * place.
 */
#include "Orvane/controls/text/RVOTextView.h"

#include "Orvane/controls/text/RVOScrollView.h"
#include "platform/graphics/text/TextLayout.h"

#include <algorithm>

namespace orvane {
namespace {

// Null when the text view has no scroll view around it, or one of another type; the callers then
// leave the frame out.
RVOScrollView* frameOf(const NSView& textView) {
    return dynamic_cast<RVOScrollView*>(textView.enclosing<NSScrollView>());
}

} // namespace

RVOTextView::RVOTextView(const CGRect& frame)
    : NSTextView(frame), textChanges_(NSNotificationCenter::defaultCenter().addObserver(
                             NSTextDidChangeNotification, this, [this](auto&) { textDidChange(); })) {}

// Sets the placeholder flag itself and doesn't call the delegate, which hears of changes through
// textDidChange().
void RVOTextView::setString(std::string_view text) {
    NSTextView::setString(text);
    drawPlaceholderText_ = string().empty();
}

void RVOTextView::textDidChange() {
    drawPlaceholderText_ = string().empty();
    if (const auto delegate = textViewDelegate_.lock())
        delegate->textViewDidChange(*this);
}

void RVOTextView::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    setEditable(enabled);
    setSelectable(enabled);
    // The frame hears of this only if the text view is already inside it.
    if (RVOScrollView* scrollView = frameOf(*this))
        scrollView->setEnabled(enabled);
}

void RVOTextView::setFontStyle(const BRXFontSettings& style) {
    setTextColor(style.color);
    setFont(style.font());
    // At full strength the colour would drown the text, which keeps its own.
    setSelectedTextBackgroundColor(brx::success().withAlphaComponent(0.35));
    // draw() reads this inset back, so the placeholder starts where the text area does.
    setTextContainerInset({15, 15});
}

void RVOTextView::showFocus(bool hasFocus) {
    if (RVOScrollView* scrollView = frameOf(*this))
        scrollView->setShowsFirstResponder(hasFocus);
}

bool RVOTextView::becomeFirstResponder() {
    const bool became = NSTextView::becomeFirstResponder();
    showFocus(became);
    if (const auto delegate = textViewDelegate_.lock(); delegate && became)
        delegate->textViewDidBecomeFirstResponder(*this);
    return became;
}

bool RVOTextView::resignFirstResponder() {
    const bool resigned = NSTextView::resignFirstResponder();
    // If the base refuses to give up the focus, the frame goes on showing it.
    showFocus(!resigned);
    if (const auto delegate = textViewDelegate_.lock(); delegate && resigned)
        delegate->textViewDidResignFirstResponder(*this);
    return resigned;
}

std::string RVOTextView::accessibilityTitle() const {
    const std::string title = NSTextView::accessibilityTitle();
    // The view's own title comes first; the placeholder stands in only when that is empty.
    return title.empty() && placeholderAttributedText_ ? placeholderAttributedText_->string() : title;
}

void RVOTextView::draw(CGContext& context) {
    {
        // Restores the context after the base has drawn, so a clip or transform it set doesn't
        // touch the placeholder.
        const CGContext::SavedState saved(context);
        NSTextView::draw(context);
    }
    if (!placeholderAttributedText_ || !drawPlaceholderText_)
        return;
    const CGRect area = bounds().insetBy(textContainerInset().width, textContainerInset().height);
    TextLayout::Options options{
        .font = font(), .isRightToLeft = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft};
    // Laid out on one line first, only to learn the height of a line.
    options.maximumNumberOfLines = 1;
    const CGFloat lineHeight = TextLayout(*placeholderAttributedText_, options).naturalSize().height;
    // As many whole lines as fit: an area 100 high with lines of 17 takes 5. An area lower than
    // one line would give 0 and is raised to 1.
    options.maximumNumberOfLines = std::max(static_cast<int>(area.height() / lineHeight), 1);
    TextLayout(*placeholderAttributedText_, options).draw(context, area, NSColor::secondaryLabel());
}

} // namespace orvane
