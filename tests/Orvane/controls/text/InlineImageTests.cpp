/*
 * Checks how runs of attributed text that carry a custom attribute are turned into inline
 * pictures. A run built by marked goes either straight to the operator's replace or, as part of a
 * longer text, through replacingCustomAttributes. The resulting attachment is then measured, or
 * drawn in a label and sampled pixel by pixel.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/text/ORVCustomAttributeOperator.h"
#include "Orvane/foundation/extensions/TextExtensions.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

class InlineImages : public UITest {
protected:
    // Starts from the attributes of a real font, since the size of a badge is derived from the
    // size of its text, and adds the one custom attribute under test.
    static NSAttributedString marked(std::string text, NSAttributedString::Key key, std::any value) {
        auto attributes = BRXFontSettings(BRXBrandFont::body2, NSColor::white()).attributes();
        attributes.custom.emplace(std::string(key), std::move(value));
        return {std::move(text), attributes};
    }

    // The reference points into the text passed in, so that text has to outlive it.
    static const NSTextAttachment& attachment(const NSAttributedString& text) {
        EXPECT_EQ(text.runs().size(), 1u);
        return *text.runs().at(0).attributes.attachment;
    }
};

TEST_F(InlineImages, ABadgeIsAPillAroundItsTextOrACircleAroundAShortOne) {
    for (const std::string text : {"3", "New", "12 threats found"}) {
        const auto run = marked(text, attributedStringKeys::badgeBackground, NSColor::red());
        const CGSize textSize = run.size();
        const auto replacement = ORVCustomAttributeOperator().replace(
            run, {attributedStringKeys::badgeBackground, run.runs()[0].attributes.custom.begin()->second});
        ASSERT_TRUE(replacement);
        const auto& picture = attachment(*replacement);
        const CGFloat height = 1.25 * textSize.height;
        EXPECT_DOUBLE_EQ(picture.image->size().height, height);
        // The pill adds 0.7 of the text height to the text width, and is at least as wide as it is
        // high. With text 16 high the badge is 20 high: a text 8 wide would give 19.2 and is
        // widened to a circle of 20, while one 30 wide gives 41.2.
        EXPECT_DOUBLE_EQ(picture.image->size().width, std::max(textSize.width + 0.7 * textSize.height, height)) << text;
        EXPECT_DOUBLE_EQ(picture.baselineOffset, -height / 3);
    }
}

TEST_F(InlineImages, AnIconTakesTheRunsPlaceAndOtherRunsStay) {
    const auto icon = vectorImages::ic_24_settings().withSize(16);
    NSAttributedString text("Click ");
    text.append(marked("the gear", attributedStringKeys::vectorImage, icon));
    text.append(marked(" to change", "underlinedLink", std::string("settings")));
    text.append(marked("?", attributedStringKeys::badgeBackground, std::string("not a colour")));
    const NSAttributedString shown = replacingCustomAttributes(text, ORVCustomAttributeOperator());
    // Two of the four runs stay as text although they carry a custom attribute: one has a key the
    // operator does not replace, the other a badge key whose value is a string and not a colour.
    ASSERT_EQ(shown.runs().size(), 4u);
    EXPECT_EQ(shown.runs()[0].text, "Click ");
    const auto& picture = *shown.runs()[1].attributes.attachment;
    EXPECT_EQ(picture.image->size(), (CGSize{16, 16}));
    // The picture hangs a third of its height below the baseline, the same share as a badge does.
    EXPECT_DOUBLE_EQ(picture.baselineOffset, -16.0 / 3);
    EXPECT_EQ(shown.runs()[2].text, " to change");
    EXPECT_EQ(shown.runs()[3].text, "?");
    EXPECT_FALSE(shown.runs()[3].attributes.attachment);
}

TEST_F(InlineImages, TheBadgeShowsItsTextOnItsColour) {
    const auto run = marked("42", attributedStringKeys::badgeBackground, NSColor::red());
    const auto label = BRXTextField::makeLabel("", {BRXBrandFont::body2, BRXThemeColorBase::background});
    label->setAttributedStringValue(replacingCustomAttributes(run, ORVCustomAttributeOperator()));
    place(label);
    const CGSize size = label->frame().size;
    // Inside the margin at the pill's leading end, and then beyond its trailing end.
    EXPECT_EQ(pixel(*label, {4, size.height / 2}), rgba(NSColor::red()));
    EXPECT_NE(pixel(*label, {size.width + 2, size.height / 2}), rgba(NSColor::red()));
    // The text is light on the pill: some pixels across its middle are far from red.
    int light = 0;
    // Shifting by 16 picks the green channel, which is 0 in pure red and high in white. Walking
    // the whole width avoids depending on where the strokes of the digits fall.
    for (CGFloat x = 0; x < size.width; ++x)
        light += (pixel(*label, {x, size.height / 2}) >> 16 & 0xFF) > 0x80;
    EXPECT_GT(light, 1);
}

} // namespace
} // namespace orvane
