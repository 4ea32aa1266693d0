/*
 * Checks how text in a label is selected and copied: by dragging, by double click, as a whole,
 * across mixed writing directions and through an ellipsis. The fixture builds the label from runs,
 * turns a run's index into points for the mouse, and reads the outcome back through the pasteboard
 * or from the colour of a pixel.
 */
#include "platform/graphics/text/TextLayout.h"
#include "platform/views/NSPasteboard.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

class SelectableLabel : public UITest {
protected:
    /// Each part is a run of its own, so that the test can point at it.
    void showLabel(std::initializer_list<const char*> parts, CGFloat width) {
        NSAttributedString text;
        for (const char* part : parts)
            text.append(NSAttributedString(part));
        label->setAttributedStringValue(text);
        label->setSelectable(true);
        (label->widthAnchor() == width)->setActive(true);
        place(label);
    }

    // One point inside the edge, so that the point still hits this run and not its neighbour, yet
    // lies nearest to the run's outermost letter.
    CGPoint leftOf(std::size_t run) { return {rectOf(run).minX() + 1, rectOf(run).midY()}; }
    CGPoint rightOf(std::size_t run) { return {rectOf(run).maxX() - 1, rectOf(run).midY()}; }
    CGRect rectOf(std::size_t run) { return label->rectsOfRun(run).at(0); }

    void drag(CGPoint from, CGPoint to) {
        mouseDown(*label, from);
        hover(*label, to);
        mouseUp();
    }

    std::optional<std::string> copy() {
        // A marker, so that a copy that does nothing can be told from one that takes the
        // selection.
        NSPasteboard::general().setString("untouched");
        pressShortcut('c');
        return NSPasteboard::general().string();
    }

    Ref<NSTextField> label = NSTextField::makeLabel({});
};

TEST_F(SelectableLabel, SelectsByDraggingByWordAndAsAWhole) {
    showLabel({"The ", "update", " has failed with an ", "error", " again\n(code 7)"}, 110);
    ASSERT_GT(rectOf(3).minY(), rectOf(1).minY());
    // At the top edge of the run, clear of the letters, so a change of the pixel comes from the
    // selection's background.
    const CGPoint aboveLetters{rectOf(1).midX(), rectOf(1).minY()};
    const auto plain = pixel(*label, aboveLetters);

    drag(rightOf(3), leftOf(1));
    EXPECT_EQ(copy(), "update has failed with an error");
    EXPECT_NE(pixel(*label, aboveLetters), plain);

    for (const CGPoint point : {leftOf(1), rectOf(1).center(), rightOf(1)}) {
        mouseDown(*label, point, 2);
        mouseUp();
        EXPECT_EQ(copy(), "update");
    }
    pressShortcut('a');
    EXPECT_EQ(copy(), label->stringValue());

    window().makeFirstResponder(nullptr);
    EXPECT_EQ(pixel(*label, aboveLetters), plain);
    click(*label);
    EXPECT_EQ(copy(), "untouched");
}

TEST_F(SelectableLabel, FollowsTheReadingOrderOfMixedText) {
    showLabel({"file ", "אבג", " ", "דהו", " found"}, 300);
    // The Hebrew run reads from right to left, so its left edge is its end and the drag takes in
    // the whole word.
    drag(leftOf(0), leftOf(1));
    EXPECT_EQ(copy(), "file אבג");

    // The second word from the right lies between the two, and stays clear.
    const auto shade = [&](std::size_t run) { return pixel(*label, {rectOf(run).midX(), 0}); };
    EXPECT_EQ(shade(1), shade(0));
    EXPECT_EQ(shade(3), shade(4));
    EXPECT_NE(shade(1), shade(3));
}

TEST_F(SelectableLabel, CopiesWhatAnEllipsisStandsFor) {
    label->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    showLabel({"in ", "/home/robin/Documents/Projects/Drafts/figures", " now"}, 140);
    // The drag ends just inside the start of the last run, so none of that run is copied.
    drag(leftOf(1), leftOf(2));
    EXPECT_EQ(copy(), "/home/robin/Documents/Projects/Drafts/figures");
}

TEST_F(SelectableLabel, TakesClicksOnlyWhileItCanBeSelectedAndIsNoStopForTab) {
    struct Below : NSView {
        // The count is nonzero after the increment, so this returns true and takes the click.
        bool mouseDown(const NSEvent&) override { return ++clicks; }
        int clicks = 0;
    };
    showLabel({"Details"}, 100);
    const auto below = make<Below>();
    below->setFrame(label->frame());
    label->superview()->addSubview(below, NSWindowOrderingMode::below, nullptr);

    press(NSEvent::Key::tab);
    EXPECT_FALSE(label->isFirstResponder());
    click(*label);
    EXPECT_EQ(below->clicks, 0);

    label->setSelectable(false);
    EXPECT_FALSE(label->isFirstResponder());
    click(*label);
    EXPECT_EQ(below->clicks, 1);
}

} // namespace
} // namespace orvane
