#include "Orvane/foundation/style/OrvaneQuorlBrand.h"
#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "tests/support/HostTest.h"

namespace orvane {
namespace {

namespace SortCell = RVOStyleGuide::ORVListOrderView;
namespace Row = RVOStyleGuide::ORVMultiColumnTableRowView;

TEST(StyleGuideDeathTest, AnEntryThatNobodyAssignedStopsTheProgram) {
    // This style starts the program afresh, with the registry as it is loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SortCell::titleFont(), "Not set");
    EXPECT_DEATH((OrvaneQuorlBrand::setup(), RVOStyleGuide::DashboardTile::secondaryCornerSpec()), "Not set");
}

using StyleGuide = HostTest;

TEST_F(StyleGuide, QuorlLeavesTheRowsAloneAndItsTitlesFollowLaterColours) {
    Row::color = NSColor::red;
    OrvaneQuorlBrand::setup();
    EXPECT_EQ(Row::color(), NSColor::red());
    EXPECT_EQ(Row::highlightColors().hover, brx::accent().withAlphaComponent(0.12));
    EXPECT_EQ(Row::highlightColors().disabled, std::nullopt);
    EXPECT_EQ(rgba(RVOStyleGuide::RVOCirclesViewCircleSettings::gradientOutColor()), 0x98DDFF80u);
    EXPECT_EQ(SortCell::vectorImage().size(), (CGSize{16, 16}));

    EXPECT_EQ(SortCell::titleFont().pressed->color,
              brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled));
    SortCell::deselectedColor = NSColor::red;
    EXPECT_EQ(SortCell::titleFont().pressed->color, NSColor::red());
}

TEST_F(StyleGuide, ASwitchOfBrandReplacesEveryEntryAndReachesOnlyLaterViews) {
    const auto earlier = ORVViewFactory::createMeter(1);
    Row::color = NSColor::red;
    gallery::setupBrand(BRXBrand::quorl);
    EXPECT_EQ(Row::color(), std::nullopt);
    EXPECT_EQ(earlier->progressGradient()->colors.size(), 2u);
    EXPECT_EQ(rgba(ORVViewFactory::createMeter(1)->progressGradient()->colors.at(1)), 0xFF7800FFu);

    gallery::setupBrand(BRXBrand::brenva);
    EXPECT_EQ(ORVViewFactory::createMeter(1)->progressGradient(), earlier->progressGradient());
}

} // namespace
} // namespace orvane
