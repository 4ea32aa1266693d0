/*
 * Checks how tagged text such as "[h]...[/h]" is turned into styled runs and clickable links, and
 * what each run ends up looking like. A tagged string is set first, then an operation removes the
 * tags and styles the runs, and the helpers read the result back from the attributed text. Plain
 * fields and highlight labels go through the same cases, because they can settle alignment
 * differently.
 */
#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/labels/Links.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using Highlights = HostTest;
using enum BRXBrandFont;
using testing::ElementsAre;

// The colour expected wherever a case gives none of its own.
constexpr auto base = BRXThemeColorBase::background;

// Runs are numbered through the text: "All [h]is well[/h]" has "All " as run 0 and "is well" as
// run 1. A missing run makes at() throw, which fails the test.
void expectRun(const NSTextField& field, std::size_t index, const BRXFontSettings& look) {
    const auto& attributes = field.attributedStringValue().runs().at(index).attributes;
    EXPECT_EQ(attributes.font, look.font()) << "run " << index;
    EXPECT_EQ(attributes.foregroundColor, look.color) << "run " << index;
    EXPECT_EQ(attributes.underlineStyle, NSUnderlineStyle::none);
}

// Prefers the paragraph style carried by the text and falls back to the field's own, so the same
// check serves fields that keep their alignment in either place.
NSParagraphStyle shownParagraph(const NSTextField& field) {
    return field.attributedStringValue().paragraphStyle().value_or(field.paragraphStyle());
}

TEST_F(Highlights, EachOperationStylesTheTaggedRunAndTheRestInFieldsAndLabels) {
    const NSColor red = NSColor::red();
    const BRXFontSettings right(h2, red, NSTextAlignment::right);
    const struct {
        const char* name;
        std::function<void(BRXTextField&)> operation;
        BRXFontSettings tagged, rest;
        NSTextAlignment alignment;
    } cases[] = {
        {"bold",
         [&](auto& field) { highlightBold(field, body1, red); },
         BRXFontSettings(body1, red).with({.type = BRXFontManager::FontTypes::bold}),
         {body1, red},
         NSTextAlignment::center},
        {"one font", [&](auto& field) { highlight(field, h2, red); }, {h2, red}, {h2, base}, NSTextAlignment::center},
        {"underline",
         [&](auto& field) { highlightUnderline(field, h2, {}, caption, HorizontalAlignment::invertedNatural); },
         {h2, base},
         {caption, base},
         NSTextAlignment::right},
        {"settings", [&](auto& field) { highlight(field, right); }, right, right, NSTextAlignment::right},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Both are made with h6, which no case expects, so a font left over from creation would be
        // noticed.
        for (const auto& field :
             {makeWrappingLabel(h6, NSTextAlignment::left), Ref<BRXTextField>(makeHighlightLabel(h6))}) {
            field->setStringValue("All [h]is well[/h]");
            test.operation(*field);
            EXPECT_EQ(field->stringValue(), "All is well");
            expectRun(*field, 0, test.rest);
            // In the "settings" case both runs look alike, yet they must remain two runs for index
            // 1 to exist.
            expectRun(*field, 1, test.tagged);
            EXPECT_EQ(shownParagraph(*field).alignment, test.alignment);
            EXPECT_EQ(shownParagraph(*field).lineBreakMode, NSLineBreakMode::byWordWrapping);
        }
    }
}

TEST_F(Highlights, AFieldIsAlignedAsItsTaggedRunsAndALabelAsTheRest) {
    const Ref<NSTextField> field = makeWrappingLabel(h6, NSTextAlignment::natural), label = makeHighlightLabel(h6);
    for (const auto& each : {field, label}) {
        each->setStringValue("All [h]is well[/h]");
        // The first settings are for the tagged run, the second for the rest. Their alignments
        // differ on purpose: the field takes right from the first, the label left from the second.
        hightlightStyle(*each, {h2, base, NSTextAlignment::right}, {body1, base, NSTextAlignment::left});
    }
    EXPECT_EQ(shownParagraph(*field).alignment, NSTextAlignment::right);
    EXPECT_EQ(shownParagraph(*label).alignment, NSTextAlignment::left);
}

TEST_F(Highlights, LinksRunTheirOwnActionsAndTheFirstOfARepeatedTagCounts) {
    std::vector<std::string> followed;
    const LinkHandler follow = [&](const auto& link) { followed.push_back(link.rawValue); };
    const auto label = make<BRXInteractiveLabel>();
    // Settles first so that the run's rectangles match the latest text, then clicks the middle of
    // the first one.
    const auto clickRun = [&](std::size_t run) {
        settle();
        click(*label, label->rectsOfRun(run).at(0).center());
    };
    place(label);

    label->setString("See [a]terms[/a] or [b]policy[/b]");
    // With no links given, the tags are ordinary text and stay visible.
    apply(*label, {}, {.with = body1});
    EXPECT_EQ(label->stringValue(), "See [a]terms[/a] or [b]policy[/b]");

    // The tag "a" is given twice. Clicking its run must report "terms", and "again" must not turn
    // up in followed.
    apply(*label, {{"a", "terms", follow}, {"b", "policy", follow}, {"a", "again", follow}},
          {.with = body1, .color = NSColor::red()});
    expectRun(*label, 0, {body1, NSColor::red()});
    // The runs are "See ", "terms", " or " and "policy", so 3 is the second link. It keeps the
    // hyperlink colour although the surrounding text is red.
    expectRun(*label, 3, {body1, statefulSettings::hyperlinkPrimary().normal.color});
    clickRun(3);
    clickRun(1);

    label->setString("Get [h]help[/h]");
    highlightLink(*label, {.style = h2,
                           .color = NSColor::red(),
                           .transparency = BRXThemeColorOpacity::secondary,
                           .accessibility = "help",
                           .action = follow});
    // Here the given colour goes to the link, while the text around it gets the base colour at the
    // given transparency.
    expectRun(*label, 0, {h2, brx::on(base, BRXThemeColorOpacity::secondary)});
    expectRun(*label, 1, {h2, NSColor::red()});
    clickRun(1);
    EXPECT_THAT(followed, ElementsAre("policy", "terms", "help"));
}

TEST_F(Highlights, ALinkFieldKeepsItsSizeUnderThePointer) {
    const auto field = make<BRXStatefullTextField>();
    field->setStringValue("Help");
    field->clickCallback = [](auto&) {};
    applyHyperLinkStyle(*field, 21, HorizontalAlignment::center);
    place(field);
    // Hovering switches the field to another state's look, which must keep the size and alignment
    // passed above.
    hover(*field);
    EXPECT_EQ(field->font().pointSize, 21);
    EXPECT_EQ(field->alignment(), NSTextAlignment::center);
}

} // namespace
} // namespace orvane
