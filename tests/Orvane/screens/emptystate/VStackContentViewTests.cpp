/*
 * Checks the column of picture, title, subtitle and buttons that fills an empty screen. Each test
 * builds a column from a description, shows it in a window and compares the frames of its rows,
 * because the gaps between rows are what the styles differ in. The column keeps four rows even
 * when a part is missing, so a row's index always means the same part.
 */
#include "../ScreensTest.h"
#include "Orvane/screens/emptystate/VStackContentView.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "platform/views/NSImageView.h"

namespace orvane {
namespace {

using EmptyState = ScreensTest;

Ref<NSImage> picture() {
    return make<NSImage>(CGSize{120, 80}, [](CGContext&, const CGRect&) { return true; });
}

Ref<BRXStackButton> makeButton(std::string title) {
    return make<BRXStackButton>(BRXStackButton::Settings{.title = std::move(title)});
}

/// The column's four rows, from the top.
std::vector<CGRect> rows(NSView& column) {
    std::vector<CGRect> frames;
    // The cast is unchecked, so only a column that is a stack view may be passed. Frames are taken
    // in the column's own coordinates and do not depend on where it is embedded.
    for (const auto& view : static_cast<NSStackView&>(column).arrangedSubviews())
        frames.push_back(placeIn(*view, column));
    return frames;
}

TEST_F(EmptyState, SpacesTheTitlesCloserThanTheRest) {
    // Pairs each factory with its expected gaps: the first number is used around the picture and
    // the buttons, the second between title and subtitle.
    for (const auto& [makeColumn, spacing, titleSpacing] :
         {std::tuple{&VStackContentView::createNothingToDoView, 24.0, 2.0},
          {&VStackContentView::createAllCleanView, 20.0, 8.0}}) {
        const auto column = makeColumn({
            .image = picture(),
            .imageSize = IllustrationSize::small,
            .title = "No threats found",
            .subtitle = "Your last scan checked 214,302 files and found nothing to worry about.",
            .buttonStack = {makeButton("Scan again"), makeButton("Done")},
        });
        const auto container = views::make();
        VStackContentView::embed(column, *container, HorizontalEmplacementRule::fullContent(),
                                 VStackContentView::topVerticalEmplacementRule());
        show(container);
        const auto frames = rows(*column);
        ASSERT_EQ(frames.size(), 4u);
        // The size comes from the small illustration size and not from the picture, which is 120
        // by 80.
        EXPECT_EQ(frames[0].size, (CGSize{264, 144}));
        EXPECT_EQ(frames[1].origin.y - frames[0].maxY(), spacing);
        EXPECT_EQ(frames[2].origin.y - frames[1].maxY(), titleSpacing);
        EXPECT_EQ(frames[3].origin.y - frames[2].maxY(), spacing);
        EXPECT_EQ(frames[1].origin.x, 40);
        EXPECT_EQ(frames[2].origin.x, 86);
        // The subtitle is inset by 86 on both sides, which leaves 628 of the 800.
        EXPECT_EQ(frames[2].size.width, 800 - 2 * 86);
        EXPECT_NEAR(placeIn(*column, *container).midY(), 300, 0.5) << "centred vertically";
        closeWindow();
    }
}

TEST_F(EmptyState, KeepsThePlaceOfAMissingTitle) {
    const auto caption = views::makeWithHeight(20);
    const auto column = VStackContentView::createCustomView({
        .image = picture(),
        .title = VStackContentText::none(),
        .subtitle = VStackContentText::label(caption, 100),
        .style = {.titleStackSpacing = 4, .spacing = 16, .buttonSpacing = 8},
    });
    show(column);
    const auto frames = rows(*column);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].size, (CGSize{120, 80})) << "a picture without a size keeps its own";
    EXPECT_EQ(frames[1].size.height, 0);
    // A missing title has no height but keeps its row. The gap after it is the general spacing of
    // 16, not the 4 meant for two titles.
    EXPECT_EQ(frames[2].origin.y - frames[1].maxY(), 16);
    EXPECT_EQ(frames[3].origin.y - frames[2].maxY(), 16) << "an empty button row still stands";
    // The inset of 100 applies on both sides: 800 less 200 leaves 600, and the caption keeps its
    // height of 20.
    EXPECT_EQ(placeIn(*caption, *column), (CGRect{100, frames[2].origin.y, 600, 20}));
}

TEST_F(EmptyState, EmbedsAViewOnceAndBehindTheOthers) {
    const auto container = views::make();
    const auto badge = views::make(40, 40);
    container->addSubview(badge);
    const auto column = VStackContentView::createAllCleanView({.image = picture(), .title = "All clean"});
    const auto horizontal = HorizontalEmplacementRule::aligned(HorizontalAlignment::center);
    VStackContentView::embed(column, *container, horizontal, VStackContentView::topVerticalEmplacementRule());
    const auto constraints = container->constraints().size();
    // Embedding again with another horizontal rule must change nothing: the first rule stays in
    // force, and the number of constraints is the same as before.
    VStackContentView::embed(column, *container, HorizontalEmplacementRule::fullContent(),
                             VStackContentView::topVerticalEmplacementRule());
    EXPECT_EQ(container->constraints().size(), constraints);
    // The first subview is drawn behind the others, so the badge stays on top although it was
    // added earlier.
    EXPECT_EQ(container->subviews().front(), column);
    show(container);
    EXPECT_NEAR(placeIn(*column, *container).midX(), 400, 0.5);
}

} // namespace
} // namespace orvane
