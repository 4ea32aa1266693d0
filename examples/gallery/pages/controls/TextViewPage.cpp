/*
 * Shows a text view of several lines as an editable sample with a live character count, an empty
 * one with its placeholder, and one sample each for error and disabled. makeFramed styles a text
 * view and puts it in the scroll view that carries the frame. The page is the delegate of the
 * first sample alone, and a change of its text updates the count and the error frame.
 */
#include "Orvane/controls/text/RVOScrollView.h"
#include "Orvane/controls/text/RVOTextView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "platform/core/text/Strings.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {
namespace {

constexpr std::size_t characterLimit = 200;

class TextViewPage final : public CataloguePage, public RVOTextViewDelegate {
public:
    TextViewPage()
        : CataloguePage("Text view",
                        "Several lines of plain text in a frame that shows focus, errors and being disabled.") {}

    // Gives the first sample the focus so that the picture shows it; the view must already be in a
    // window.
    void prepareForScreenshot() override { feedback_->window()->makeFirstResponder(feedback_.get()); }

private:
    void viewDidLoad() override {
        const auto feedback =
            makeFramed(feedback_, "The scan finished faster than I expected.\nCould it also check my external drive?");
        feedback_->setTextViewDelegate(this);
        // Called by hand because the text was set before there was a delegate. It must follow
        // makeFramed, as the handler looks for the enclosing scroll view. The starting text gives
        // "80 of 200 characters".
        textViewDidChange(*feedback_);
        addSection("Editing", row({column({feedback, count_}, 8), makeFramed(make<RVOTextView>(), "")}, 24,
                                  NSLayoutAttribute::top));

        const auto invalid = makeFramed(
            make<RVOTextView>(), "example.com\nfiles.example.org\nnot a "
                                 "domain\nmail.example.net\ncdn.example.com\nnews.example.org\nshop.example.com");
        // Set by hand: nothing on this page checks the domains.
        invalid->setShowsError(true);
        const auto locked = make<RVOTextView>();
        const auto disabled = makeFramed(locked, "Your organisation manages this list.");
        // This and the dimmed style come after makeFramed, which sets the normal style and would
        // otherwise overwrite it.
        locked->setEnabled(false);
        // The view leaves the text's colour to its owner, who dims what can't be edited.
        locked->setFontStyle({BRXBrandFont::body2, BRXThemeColorBase::background, NSTextAlignment::natural,
                              BRXThemeColorOpacity::disabled});
        addSection("States", row({captioned(invalid, "Error"), captioned(disabled, "Disabled")}, 24));
    }

    static Ref<RVOScrollView> makeFramed(const Ref<RVOTextView>& textView, std::string_view text) {
        const BRXFontSettings style(BRXBrandFont::body2, BRXThemeColorBase::background);
        textView->setFontStyle(style);
        textView->setString(text);
        textView->setPlaceholderAttributedText(
            {{"Tell us what you think", style.with({.color = NSColor::secondaryLabel()}).attributes()}});
        auto scrollView = make<RVOScrollView>();
        scrollView->setBorderWidth(1);
        scrollView->setCornerRadius(8);
        scrollView->setHasVerticalScroller(true);
        scrollView->setDocumentView(textView);
        addSizeConstraints(*scrollView, 368, 120);
        return scrollView;
    }

    void textViewDidChange(RVOTextView& textView) override {
        // Counts graphemes and not bytes, so an accented letter or an emoji counts as one. The
        // limit itself is still allowed: 200 shows no error, 201 does.
        const std::size_t length = graphemeCount(textView.string());
        count_->setStringValue(std::to_string(length) + " of " + std::to_string(characterLimit) + " characters");
        textView.enclosing<RVOScrollView>()->setShowsError(length > characterLimit);
    }
    void textViewDidBecomeFirstResponder(RVOTextView&) override {}
    void textViewDidResignFirstResponder(RVOTextView&) override {}

    Ref<RVOTextView> feedback_ = make<RVOTextView>();
    Ref<NSTextField> count_ = note({});
};

const PageRegistration<TextViewPage> registration("controls/text-view");

} // namespace
} // namespace orvane::gallery
