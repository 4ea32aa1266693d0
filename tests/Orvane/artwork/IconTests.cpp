/*
 * Renders icons at ten pixels a point and probes single points for ink, so that a flipped,
 * filled-in or wrongly ended shape changes a checked pixel. Points are in the icon's own units
 * with y up. Other tests call the drawing handlers directly with a rectangle, colours and a scale,
 * and the path text parser is checked by comparing two spellings of the same curve.
 */
#include "Orvane/artwork/IconDrawings.h"
#include "Orvane/artwork/Icons.h"
#include "Orvane/artwork/PathText.h"
#include "Probing.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane {
namespace {

using namespace vectorImages;

const NSColor red = colors::rgb(0xFF0000);

using IconTest = UITest;

TEST_F(IconTest, IconsAreUprightAndKeepTheirHolesAndEnds) {
    const struct {
        BRXVectorImage icon;
        CGPoint inked, clear;
    } cases[] = {
        {ic_24_expand_more(), {12, 9}, {12, 15}},      {ic_24_expand_less(), {12, 15}, {12, 9}},
        {ic_24_arrow_back(), {8, 15}, {16, 15}},       {ic24ControlsArrowDown(), {6, 7.5}, {6, 16.5}},
        {ic_24_lock_filled(), {7, 8}, {12, 9}},                                            // The keyhole.
        {ic_24_lock_filled(), {12, 20}, {12, 16}},                                         // Inside the shackle.
        {ic_24_more_horiz(), {18, 12}, {15, 12}},      {ic_24_menu(), {3.5, 12}, {3, 12}}, // A round end.
        {ic_24_store(), {2.3, 20}, {1.7, 20}},                                             // A flat end.
        {ic_48_apps_overview(), {6, 8}, {5.52, 7.52}},                                     // A bevelled corner.
    };
    // Some points are mirrored on purpose: expand_more has ink at y 9 and none at y 15, and
    // expand_less the reverse, so an upside-down icon fails.
    for (const auto& [icon, inked, clear] : cases) {
        const CGImage picture = enlarged(icon);
        EXPECT_EQ(probe(picture, inked).alpha, 1) << icon.name();
        EXPECT_EQ(probe(picture, clear).alpha, 0) << icon.name();
    }
}

// The arrows that go the reading way turn round in a right-to-left layout; a clock, a turning arrow and signs don't.
TEST_F(IconTest, OnlyTheIconsThatPointTheReadingWayAreDirectional) {
    for (const auto& icon : {ic_24_arrow_back(), ic_24_arrow_forward(), ic_24_sign_in(), ic_24_sign_out()})
        EXPECT_TRUE(icon.isDirectional()) << icon.name();
    for (const auto& icon : {ic_24_time(), ic_24_reload(), ic_24_help(), ic_24_info(), ic_24_expand_more()})
        EXPECT_FALSE(icon.isDirectional()) << icon.name();
}

TEST_F(IconTest, PointsFollowTheRectangleAndTheLineWidthFollowsTheScaleAlone) {
    const CGImage picture = CGContext::render({60, 80}, probingScale, [](CGContext&) {
        EXPECT_TRUE(drawings::ic_24_menu()({10, 20, 24, 48}, {red}, 4));
    });
    // The rectangle stretches the 24-point grid to twice its height, so the grid's centre 12, 12
    // lands on 22, 44. The line isn't stretched: at scale 4 it reaches about 3 points from its
    // middle, up to y 47 and, at its round end, to x 11.
    EXPECT_EQ(rgba(probe(picture, {22, 44})), 0xFF0000FF);
    EXPECT_EQ(probe(picture, {22, 46.8}).alpha, 1);
    EXPECT_EQ(probe(picture, {22, 47.2}).alpha, 0);
    EXPECT_EQ(probe(picture, {11.2, 44}).alpha, 1);
    EXPECT_EQ(probe(picture, {10.8, 44}).alpha, 0);
}

TEST_F(IconTest, OnlyTheBookKeepsTheAlphaOfTheContext) {
    // The context is at half alpha: the book comes out at 0.5, while the other two still paint at
    // 1.
    EXPECT_NEAR(probe(enlarged(ic_24_documentation(), 0.5), {12, 12}).alpha, 0.5, 0.01);
    EXPECT_EQ(probe(enlarged(ic_24_plus(), 0.5), {12, 12}).alpha, 1);
    EXPECT_EQ(probe(enlarged(ic_24_more_horiz(), 0.5), {12, 12}).alpha, 1);
}

TEST_F(IconTest, WithoutAContextOnlyABlankDrawingSucceeds) {
    // Outside of a render there is no context to draw into, so a drawing with ink reports failure;
    // the blank one succeeds even without colours.
    EXPECT_FALSE(drawings::ic_24_close()({0, 0, 24, 24}, {red}, 1));
    EXPECT_TRUE(dummyImage().drawingHandler()({0, 0, 24, 24}, {}, 1));
}

TEST(PathTextTest, ARoundedCornerIsAnArcThatTouchesBothLines) {
    // F4 rounds the corner at 10, 10 with radius 4. That is an arc about 6, 6 from 90 degrees to
    // 0, which leaves the first line at 6, 10 and joins the second at 10, 6.
    const CGPath corner = parsePathText("M0 10 H10 F4 V0"), arc = parsePathText("M0 10 A6 6 4 90 0 V0");
    ASSERT_EQ(corner.elements().size(), arc.elements().size());
    for (std::size_t i = 0; i < arc.elements().size(); ++i) {
        for (const auto member : {&CGPath::Element::point, &CGPath::Element::control1, &CGPath::Element::control2}) {
            const CGPoint offset = corner.elements()[i].*member - arc.elements()[i].*member;
            EXPECT_NEAR(std::abs(offset.x) + std::abs(offset.y), 0, 1e-6) << i;
        }
    }
}

} // namespace
} // namespace orvane
