/*
 * Checks how text is measured, broken into lines, truncated, aligned and drawn, largely by
 * comparing two layouts that have to agree, such as a reused one and a fresh one. A shaping count
 * shared by all layouts, read before and after, shows how much work was done. A layout that ends
 * leaves its shapes for later ones to take, so what a test proves depends on when layouts end and
 * when `forgetEndedLayouts` drops what they left.
 */
#include "platform/graphics/text/TextLayout.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using TextLayoutTest = UITest;

// Each text stays a run of its own though all look alike, so that a test can ask rectsOfRun for it
// by its place in the list.
NSAttributedString runs(std::initializer_list<const char*> texts) {
    NSAttributedString whole;
    for (const char* text : texts)
        whole.append(NSAttributedString(text));
    return whole;
}

CGImage picture(const std::string& text) {
    return CGContext::render({120, 20}, 1, [&](CGContext& context) {
        NSAttributedString(text).draw(context, {0, 0, 120, 20});
    });
}

TEST_F(TextLayoutTest, WrapsToTheWidthAndStopsAtTheLineLimit) {
    const NSAttributedString text("one two three four five six seven eight");
    const TextLayout free(text, {}), limited(text, {.maximumNumberOfLines = 2});
    const auto [width, line] = free.naturalSize();

    EXPECT_EQ(free.sizeForWidth(width).height, line);
    // Two points less than the whole text needs push its end onto a second line.
    EXPECT_EQ(free.sizeForWidth(width - 2).height, 2 * line);
    EXPECT_GE(free.sizeForWidth(60).height, 4 * line);
    EXPECT_EQ(limited.sizeForWidth(60).height, 2 * line);
    EXPECT_LE(limited.sizeForWidth(60).width, 60);
    EXPECT_EQ(TextLayout(NSAttributedString("a\nb"), {.isSingleLine = true}).naturalSize().height, line);
    // Empty text has no width but is still one line high.
    EXPECT_EQ(TextLayout({}, {}).naturalSize(), (CGSize{0, line}));
}

TEST_F(TextLayoutTest, ASingleLineMeasuresItsHeightAndBaselineWithoutShapingAsShapingWould) {
    NSAttributedString mixed("Small ");
    mixed.append(NSAttributedString("large", {.font = NSFont{.pointSize = 30}}));
    mixed.append(NSAttributedString(" and \u05E9\u05DC\u05D5\u05DD \U0001F642 \u202Eexe.pdf", {.kern = 1}));
    const std::vector<NSAttributedString> texts{
        {}, NSAttributedString("plain"), NSAttributedString("\x1b[2J\a\t\u200B\u0301"), mixed};
    const std::vector<NSParagraphStyle> styles{
        {}, {.lineBreakMode = NSLineBreakMode::byTruncatingTail}, {.minimumLineHeight = 40}};
    for (const auto& text : texts) {
        for (const auto& style : styles) {
            const TextLayout single(text, {.paragraphStyle = style, .isSingleLine = true});
            const std::size_t shapedBefore = TextLayout::shapingCount();
            // These two are asked before naturalSize, which may shape the text and would spoil the
            // count.
            const CGFloat height = single.naturalHeight(), baseline = single.firstBaseline();
            EXPECT_EQ(TextLayout::shapingCount(), shapedBefore);
            // The same line, shaped: its lines break nowhere.
            const TextLayout shaped(text, {.paragraphStyle = {.lineBreakMode = NSLineBreakMode::byClipping,
                                                              .minimumLineHeight = style.minimumLineHeight}});
            EXPECT_EQ(height, shaped.naturalSize().height) << text.string();
            EXPECT_NEAR(baseline, shaped.firstBaseline(), 1e-9) << text.string();
            EXPECT_EQ(single.naturalSize().height, height) << text.string();
        }
    }
}

TEST_F(TextLayoutTest, ANewWidthBreaksTheShapedTextAgainAsShapingAnewWould) {
    using enum NSTextAlignment;
    NSAttributedString text("Files are checked as they are opened, so threats are stopped early. ");
    text.append(NSAttributedString("Résumé.pdf", {.font = NSFont{.pointSize = 15, .weight = NSFont::Weight::bold}}));
    text.append(NSAttributedString(" was moved to quarantine\nand שלום can be restored\tlater.", {.kern = 0.5}));
    // The widths go up and down, so that anything wrongly kept from one width would show at the
    // next.
    const std::vector<CGFloat> widths = {400, 90, 250, 1000, 37, 180.5, 0, 251};
    for (const auto alignment : {natural, center, right, justified}) {
        const TextLayout::Options options{.paragraphStyle = {.alignment = alignment}};
        const TextLayout reused(text, options);
        // Shapes the reused layout before counting starts, so that this shaping isn't taken for
        // one that a width caused.
        reused.naturalSize();
        const std::size_t shapedBefore = TextLayout::shapingCount();
        for (const CGFloat width : widths) {
            // Otherwise the fresh layout could take the shapes that the one before it left, and
            // would be no independent measure.
            TextLayout::forgetEndedLayouts();
            const TextLayout fresh(text, options);
            EXPECT_EQ(reused.sizeForWidth(width), fresh.sizeForWidth(width)) << width;
            for (std::size_t run = 0; run < text.runs().size(); ++run)
                EXPECT_EQ(reused.rectsOfRun(run, width), fresh.rectsOfRun(run, width)) << width;
            EXPECT_EQ(reused.offsetAt({width / 2, 30}, width), fresh.offsetAt({width / 2, 30}, width)) << width;
        }
        // A layout shapes its text once, whatever the widths, unless its lines are justified: then it shapes it again
        // for each width, as the reused one does.
        const std::size_t shapings = TextLayout::shapingCount() - shapedBefore;
        // For the 8 widths that is 8, all by fresh layouts, or 24 when justified: two by each
        // fresh layout and one by the reused one.
        EXPECT_EQ(shapings, alignment == justified ? 3 * widths.size() : widths.size()) << static_cast<int>(alignment);
    }
}

TEST_F(TextLayoutTest, TheNextLayoutOfATextInTheSameLooksTakesTheShapesThatAnEndedOneLeft) {
    const NSAttributedString text("Restarting takes about a minute, and your protection stays on meanwhile.");
    const TextLayout::Options options{.paragraphStyle = {.alignment = NSTextAlignment::center}};
    // The layout ends as this returns, which is what leaves its shapes for the next call.
    const auto drawn = [&](const NSAttributedString& shown, const TextLayout::Options& given) {
        const TextLayout layout(shown, given);
        const CGSize size = layout.sizeForWidth(180);
        return std::pair(size, CGContext::render({180, 60}, 1, [&](CGContext& context) {
                             layout.draw(context, {0, 0, 180, 60}, NSColor::label());
                         }));
    };
    TextLayout::forgetEndedLayouts();
    const std::size_t shapedBefore = TextLayout::shapingCount();
    const auto fresh = drawn(text, options);
    // The colour is the new text's own.
    NSAttributedString red = text;
    red.runs().front().attributes.foregroundColor = NSColor::red();
    const auto reddened = drawn(red, options);
    EXPECT_EQ(reddened.first, fresh.first);
    EXPECT_NE(reddened.second, fresh.second);
    EXPECT_EQ(drawn(text, options), fresh);
    // Three drawings, one shaping: a change of colour alone takes the kept shapes.
    EXPECT_EQ(TextLayout::shapingCount(), shapedBefore + 1);
    TextLayout::forgetEndedLayouts();
    // Shaped anew, the red text gives the same picture as it did from kept shapes.
    EXPECT_EQ(drawn(red, options), reddened);

    // A font, another alignment or a picture in the text shapes it anew.
    NSAttributedString bold = text;
    bold.runs().front().attributes.font = NSFont{.weight = NSFont::Weight::bold};
    drawn(bold, options);
    drawn(text, {.paragraphStyle = {.alignment = NSTextAlignment::right}});
    NSAttributedString withPicture = text;
    withPicture.append(NSAttributedString(NSTextAttachment{.image = make<NSImage>(CGSize{8, 8}, nullptr)}));
    drawn(withPicture, options);
    drawn(withPicture, options);
    // The six are the first text, the red one after forgetting, the bold one, the right-aligned
    // one and the text with a picture twice, as its shapes aren't kept.
    EXPECT_EQ(TextLayout::shapingCount(), shapedBefore + 6);
}

TEST_F(TextLayoutTest, TruncationKeepsThePartThatItsModeNames) {
    using enum NSLineBreakMode;
    // The single letters, runs 0, 2 and 4, mark the start, middle and end, so whether a run still
    // has rectangles tells which part was cut.
    const auto text = runs({"A", "aaaaaaaaaaaaaaaaaaaaaaaa", "M", "zzzzzzzzzzzzzzzzzzzzzzzz", "Z"});
    const struct {
        NSLineBreakMode mode;
        bool keepsFirst, keepsLast;
    } cases[] = {{byTruncatingTail, true, false}, {byTruncatingMiddle, true, true}};
    for (const auto& [mode, keepsFirst, keepsLast] : cases) {
        const TextLayout layout(text, {.paragraphStyle = {.lineBreakMode = mode}});
        EXPECT_EQ(!layout.rectsOfRun(0, 90).empty(), keepsFirst);
        EXPECT_TRUE(layout.rectsOfRun(2, 90).empty());
        EXPECT_EQ(!layout.rectsOfRun(4, 90).empty(), keepsLast);
        // The cut line fits in 90 and leaves at most 10 of it empty.
        EXPECT_NEAR(layout.sizeForWidth(90).width, 85, 5);
    }
    const TextLayout head(text, {.paragraphStyle = {.lineBreakMode = byTruncatingHead}});
    EXPECT_TRUE(head.rectsOfRun(1, 90).empty());
    EXPECT_FALSE(head.rectsOfRun(4, 90).empty());
}

TEST_F(TextLayoutTest, TheTextDecidesItsReadingOrderAndTheInterfaceItsSide) {
    const TextLayout hebrew(runs({"שלום ", "VPN"}), {});
    EXPECT_GT(hebrew.rectsOfRun(0, 300).at(0).minX(), hebrew.rectsOfRun(1, 300).at(0).minX());
    // The text reads from right to left, yet it sits at the left edge, as the interface isn't
    // mirrored. Below it is the other way round: the English order is kept, against the right edge
    // at 300.
    EXPECT_NEAR(hebrew.rectsOfRun(1, 300).at(0).minX(), 0, 1);

    const TextLayout mirrored(runs({"Scan ", "now"}), {.isRightToLeft = true});
    EXPECT_NEAR(mirrored.rectsOfRun(1, 300).at(0).maxX(), 300, 1);
}

TEST_F(TextLayoutTest, BytesThatAreNotUTF8ShowAsReplacementCharacters) {
    EXPECT_EQ(picture("a\xFFz"), picture("a\uFFFDz"));
    // Shows that the byte isn't just dropped.
    EXPECT_NE(picture("a\xFFz"), picture("az"));
}

TEST_F(TextLayoutTest, AFontReachesAsFarAsItsDesignSaysWithoutRoundingToPixels) {
    using enum NSFont::Weight;
    // The figures are whole numbers of 64ths, such as 12.59375 = 806/64, which binary floating
    // point holds exactly, so they are compared without a tolerance. The bold font of 27.6 points
    // reaches as far as the semibold one of 28.
    const struct {
        NSFont font;
        CGFloat ascent = 0, descent = 0;
    } cases[] = {
        {{.pointSize = 13}, 12.59375, 3.140625},
        {{.pointSize = 11, .weight = semibold}, 10.65625, 2.65625},
        {{.pointSize = 28, .weight = semibold}, 27.125, 6.765625},
        {{.pointSize = 27.6, .weight = bold}, 27.125, 6.765625},
    };
    for (const auto& [font, ascent, descent] : cases) {
        EXPECT_EQ(font.ascent(), ascent) << font.pointSize;
        EXPECT_EQ(font.descent(), descent) << font.pointSize;
    }
}

} // namespace
} // namespace orvane
