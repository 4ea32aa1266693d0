/*
 * Drives a text view inside its bordered scroll view with clicks and keys, and checks what the
 * delegate hears, how the border and placeholder look and how the text scrolls. The fixture makes
 * the text the document of a 200 by 80 frame, and enabling or focusing one of the two shows on the
 * other. Colours are read either from the layer or from drawn pixels.
 */
#include "Orvane/controls/text/RVOScrollView.h"
#include "Orvane/controls/text/RVOTextView.h"
#include "UIToolKit/Constraints.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using Key = NSEvent::Key;

// Writes each call down as a string, so that typing and changes of focus can be compared as one
// ordered list.
class Listener final : public Object, public RVOTextViewDelegate {
public:
    void textViewDidChange(RVOTextView& view) override { heard.push_back(view.string()); }
    void textViewDidBecomeFirstResponder(RVOTextView&) override { heard.emplace_back("focus"); }
    void textViewDidResignFirstResponder(RVOTextView&) override { heard.emplace_back("blur"); }

    std::vector<std::string> heard;
};

class TextView : public UITest {
protected:
    TextView() {
        text->setFontStyle({BRXBrandFont::body2, BRXThemeColorBase::background});
        frame->setBorderWidth(2);
        frame->setDocumentView(text);
        addSizeConstraints(*frame, 200, 80);
        place(frame);
    }

    Ref<RVOScrollView> frame = make<RVOScrollView>();
    Ref<RVOTextView> text = make<RVOTextView>();
};

TEST_F(TextView, TheDelegateHearsOfTypingAndFocusButNotOfTextSetInCode) {
    const auto listener = make<Listener>();
    text->setTextViewDelegate(listener);
    click(*frame);
    text->setString("");
    type("a");
    press(Key::return_);
    type("é");
    text->setEnabled(false);
    click(*frame);
    type("x");
    // Setting the string in code leaves no entry between "focus" and the first "a". Disabling the
    // view takes the focus away, hence "blur", and the click and key that follow add nothing.
    EXPECT_THAT(listener->heard, testing::ElementsAre("focus", "a", "a\n", "a\né", "blur"));
    EXPECT_EQ(text->string(), "a\né");
}

TEST_F(TextView, TheBorderShowsAnErrorBeforeBeingDisabledAndThatBeforeTheFocus) {
    const auto border = [&] {
        settle();
        return frame->layer()->borderColor();
    };
    const auto colors = frame->borderColors();
    EXPECT_EQ(border(), colors.normal);
    press(Key::tab);
    EXPECT_EQ(pixel(*frame, {0, 40}), rgba(brx::accent()));
    frame->setEnabled(false);
    EXPECT_EQ(border(), colors.disabled);
    // The frame is still disabled here, so the critical colour shows that an error outranks that
    // state.
    frame->setShowsError(true);
    EXPECT_EQ(border(), brx::critical());

    frame->setCornerRadius(10);
    frame->setScrollerInsets({});
    // Even when asked for no insets, the frame keeps some: with a radius of 10 and a border of 2
    // they are 6 at the top and bottom and 2 at the right.
    EXPECT_EQ(frame->scrollerInsets(), (NSEdgeInsets{6, 0, 6, 2}));
}

TEST_F(TextView, ThePlaceholderShowsOnlyWhileThereIsNoText) {
    // A solid red block serves as the placeholder, so that one pixel inside it tells whether it is
    // drawn.
    const auto block = make<NSImage>(CGSize{100, 12}, [](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::rect(rect), NSColor::red());
    });
    text->setPlaceholderAttributedText(NSAttributedString(NSTextAttachment{block}));
    const auto showsPlaceholder = [&] { return pixel(*text, {100, 22}) == 0xFF0000FF; };
    click(*frame);
    EXPECT_TRUE(showsPlaceholder());
    type("a");
    EXPECT_FALSE(showsPlaceholder());
    press(Key::backspace);
    EXPECT_TRUE(showsPlaceholder());
    text->setString("b");
    EXPECT_FALSE(showsPlaceholder());
}

TEST_F(TextView, ItGrowsWithItsTextAndKeepsTheCaretInSight) {
    EXPECT_EQ(text->frame().size, (CGSize{200, 80}));
    click(*frame);
    for (int line = 0; line < 10; ++line)
        press(Key::return_);
    EXPECT_GT(text->frame().height(), 160);
    // The caret is on the last of the lines, so the visible part has to end where the text ends,
    // within 2 points.
    EXPECT_NEAR(text->visibleRect().maxY(), text->frame().height(), 2);

    text->setString("short");
    settle();
    // With a short text the view shrinks back to the size of the frame, and the scroll position
    // returns to the top.
    EXPECT_EQ(text->visibleRect(), (CGRect{0, 0, 200, 80}));
}

TEST_F(TextView, OnlyItsOwnKindOfFrameFollowsItAndAGoneDelegateIsSkipped) {
    auto listener = make<Listener>();
    text->setTextViewDelegate(listener);
    // Lets go of the test's own reference to the listener; typing has to go on working without it.
    listener = nullptr;
    click(*frame);
    type("a");
    EXPECT_EQ(text->string(), "a");
    EXPECT_EQ(rgba(text->selectedTextBackgroundColor().withAlphaComponent(1)), rgba(brx::success()));

    const auto plain = make<NSScrollView>();
    const auto inside = make<RVOTextView>();
    plain->setDocumentView(inside);
    inside->setEnabled(false);
    EXPECT_FALSE(inside->isEditable() || inside->isSelectable());
    // The text view inside a plain scroll view was disabled without touching the fixture's frame,
    // which belongs to another text view.
    EXPECT_TRUE(frame->isEnabled());
}

} // namespace
} // namespace orvane
