/*
 * Checks the text controls from two ends: runs made from tagged strings are read back piece by
 * piece, while labels, path controls and fields are put in a window and worked by pointer,
 * keyboard and accessibility calls. A control gets its content and size constraints before it is
 * placed, because clicks aim at laid-out positions. Callbacks append to local vectors, so both the
 * order and the number of answers are compared.
 */
#include "host/BrenvaUIKit/text/BRXInteractiveLabel.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "host/BrenvaUIKit/text/BRXParallaxPathControlWrapper.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/OutsideText.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

#include <chrono>

namespace orvane {
namespace {

using testing::ElementsAre;
using TextControls = UITest;

// The font is the same for every style, so runs differ by colour alone and can be told apart by
// it.
BRXFontSettings inColor(NSColor color) {
    return {BRXBrandFont::body1, color};
}

// A closing mark pairs with the nearest open mark of its own style, and marks of other styles left
// open between the two turn into plain text. In the last case [/h] closes [h], so the [b] inside
// stays as written and the later [/b] finds no partner. Where pairs nest, the inner style replaces
// the outer one for its stretch.
TEST_F(TextControls, OnlyBalancedTagsThatWereAskedForAreMarkup) {
    // Red runs are written in braces, white ones in parentheses.
    const std::pair<std::string, std::string> cases[] = {
        {"Found [h]3[/h] and [h]4[/h]", "Found {3} and {4}"},
        {"[h]a [b]b[/b] c[/h]", "{a }(b){ c}"},
        {"[h]<b>R&D [1].txt</b>[/h]", "{<b>R&D [1].txt</b>}"},
        {"[i]x[/i] [H]y[/H] [] [/]", "[i]x[/i] [H]y[/H] [] [/]"},
        {"a[/h] [h]b [", "a[/h] [h]b ["},
        {"[h][h]x[/h]", "[h]{x}"},
        {"[[h]x[b]y[/h]z[/b]", "[{x[b]y}z[/b]"},
    };
    for (const auto& [markup, expected] : cases) {
        const auto text = BRXAttributedTextXMLFactory::createAttributedText(
            markup, {{"h", inColor(NSColor::red())}, {"b", inColor(NSColor::white())}}, inColor(NSColor::black()));
        std::string written;
        for (const auto& [part, attributes] : text.runs())
            written += attributes.foregroundColor == NSColor::red()     ? '{' + part + '}'
                       : attributes.foregroundColor == NSColor::white() ? '(' + part + ')'
                                                                        : part;
        EXPECT_EQ(written, expected);
    }
}

// No [b] is ever opened, so all 100,000 [/b] marks are stray while the open [h] marks pile up.
// Searching that pile for each of them would take about 100,000 * 100,000 / 2 = 5,000,000,000
// steps, far too many for the limit of two seconds.
TEST_F(TextControls, PairingTakesTimeInProportionToTheMarksOfSeveralStyles) {
    // Each stray closing mark of one style used to look through every mark of the others that was still open.
    std::string markup;
    for (int mark = 0; mark < 100000; ++mark)
        markup += "[h]x[/b]";
    markup += "[/h]";
    const auto started = std::chrono::steady_clock::now();
    const auto text = BRXAttributedTextXMLFactory::createAttributedText(
        markup, {{"h", inColor(NSColor::red())}, {"b", inColor(NSColor::white())}}, inColor(NSColor::black()));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    // The last opening mark pairs with the closing one; those before it stay as they are written.
    ASSERT_FALSE(text.runs().empty());
    EXPECT_EQ(text.runs().back().text, "x[/b]");
    EXPECT_EQ(text.runs().back().attributes.foregroundColor, NSColor::red());
    // Only the paired [h] and [/h] vanish, 3 and 4 characters.
    EXPECT_EQ(text.string().size(), markup.size() - 7);
}

TEST_F(TextControls, LinksAnswerToPointerKeyboardAndScreenReaderAndGoWithTheirText) {
    std::vector<std::string> opened;
    const auto open = [&](const BRXAccessibilityIdentifier& link) { opened.push_back(link.rawValue); };
    const auto label = make<BRXInteractiveLabel>();
    label->setString("Please do read the [t]terms of use[/t] and the [p]policy[/p].");
    const auto link = inColor(NSColor::red());
    // The second round meets a label that already has its links. Exactly three entries in the
    // final list show that none was lost or doubled.
    for (int time = 0; time < 2; ++time)
        label->apply({{"t", link}, {"p", link}}, {{"t", {"terms", open}}, {"p", {"policy", open}}},
                     inColor(NSColor::black()));
    addExactConstraints(*label, 200, std::nullopt);
    place(label);
    EXPECT_EQ(label->string(), "Please do read the terms of use and the policy.");

    // Run 0 is the text before the first link, so run 1 is "terms of use". At a width of 200 it
    // breaks over two lines and has a rectangle on each.
    const auto lines = label->rectsOfRun(1);
    ASSERT_EQ(lines.size(), 2u);
    click(*label, lines[1].center());
    click(*label, label->rectsOfRun(0)[0].center()); // Inside the link's frame, but not on it.
    // With no view focused, Shift-Tab enters from the end and lands on the last link, "policy".
    window().makeFirstResponder(nullptr);
    press(NSEvent::Key::tab, NSEvent::Modifier::shift);
    press(NSEvent::Key::space);
    findNamed(*label, "terms of use")->accessibilityPerformPress();
    EXPECT_THAT(opened, ElementsAre("terms", "policy", "terms"));

    label->setString(std::nullopt);
    EXPECT_TRUE(label->subviews().empty());
}

TEST_F(TextControls, ALongPathSlidesUnderThePointerAndReportsWhatWasClicked) {
    std::vector<std::string> clicked;
    const auto control = make<BRXParallaxPathControlWrapper>();
    control->onClick = [&](const URL& url) { clicked.push_back(url.path()); };
    control->show(URL::fileURLWithPath("/home/robin/Documents/Annual report/figures.ods"),
                  URL::fileURLWithPath("/home/robin"));
    addExactConstraints(*control, 120, std::nullopt);
    place(control);
    EXPECT_EQ(control->stringValue(), "Documents/Annual report/figures.ods");

    // The hover has to come before the click: it slides the long path, and the click then hits
    // whatever has moved under that point. Left, middle and right reach the three parts in turn,
    // each reported as a full path and not as the shortened text on show.
    for (const CGFloat x : {5, 60, 115}) {
        hover(*control, CGPoint{x, 8});
        click(*control, CGPoint{x, 8});
    }
    EXPECT_THAT(clicked, ElementsAre("/home/robin/Documents", "/home/robin/Documents/Annual report",
                                     "/home/robin/Documents/Annual report/figures.ods"));

    control->show(std::nullopt);
    EXPECT_FALSE(control->accessibilityPerformPress());
}

TEST_F(TextControls, APathFromOutsideShowsEachNameOnOneLineReorderingNoOtherAndAtMostALinesWorth) {
    const auto control = make<BRXParallaxPathControlWrapper>();
    // A line feed becomes its visible symbol U+240A. The override U+202E, which would make
    // "fdp.exe" read as "exe.pdf", becomes U+FFFD.
    control->show(URL::fileURLWithPath("/tmp/two\nlines/invoice\u202Efdp.exe"));
    EXPECT_EQ(control->stringValue(), "/tmp/two\u240Alines/invoice\uFFFDfdp.exe");
    // This embedding is closed within its own name and is kept. The isolate marks U+2068 and
    // U+2069 around the name stop its right-to-left letter from reordering the neighbours.
    control->show(URL::fileURLWithPath("/tmp/\u05D0\u202Bb\u202C/c"));
    EXPECT_EQ(control->stringValue(), "/tmp/\u2068\u05D0\u202Bb\u202C\u2069/c");
    EXPECT_EQ(control->accessibilityTitle(), control->stringValue());

    std::string deep;
    for (int level = 0; level < 100'000; ++level)
        deep += "/folder";
    control->show(URL::fileURLWithPath(deep));
    EXPECT_LE(control->stringValue().size(), 2 * outsideText::lineLimit);
    EXPECT_TRUE(control->stringValue().ends_with("\u2026"));
    std::vector<std::string> clicked;
    control->onClick = [&](const URL& url) { clicked.push_back(url.path()); };
    addExactConstraints(*control, 120, std::nullopt);
    place(control);
    click(*control, CGPoint{115, 8});
    EXPECT_THAT(clicked, ElementsAre(deep)) << "the ellipsis stands for the whole path";
}

TEST_F(TextControls, ANamedFieldIsKnownByItsNameAndTakesNoTypingWhileDisabled) {
    const auto named = make<BRXNamedTextField>();
    named->setName("Sign-in key");
    addExactConstraints(*named, 320, std::nullopt);
    place(named);
    // The wrapper goes in and the first unignored element comes out, so the name has to reach
    // whatever a screen reader meets.
    EXPECT_EQ(NSAccessibilityUnignoredChildren({named}).at(0)->accessibilityName(), "Sign-in key");

    click(named->textField());
    type("abc");
    named->setEnabled(false);
    click(named->textField());
    type("d");
    EXPECT_EQ(named->stringValue(), "abc");
}

} // namespace
} // namespace orvane
