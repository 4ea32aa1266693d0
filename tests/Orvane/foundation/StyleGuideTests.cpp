/*
 * Checks the registry of style entries, which hold callbacks that run on each read rather than
 * fixed values. The entries are globals shared by the whole process, so the order of assignments
 * and brand setups decides what a later read gives. The last test reads an entry while other
 * threads replace it.
 */
#include "Orvane/foundation/style/BrandColors.h"
#include "Orvane/foundation/style/OrvaneQuorlBrand.h"
#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "tests/support/host/HostTest.h"

#include <thread>

namespace orvane {
namespace {

namespace SortCell = RVOStyleGuide::ORVListOrderView;
namespace Row = RVOStyleGuide::ORVMultiColumnTableRowView;

TEST(StyleGuideDeathTest, AnEntryThatNobodyAssignedStopsTheProgramNamingIt) {
    // This style starts the program afresh, with the registry as it is loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SortCell::titleFont(), "RVOStyleGuide::ORVListOrderView::titleFont is not set");
    // The comma runs the setup inside the child process, so this process keeps its registry as it
    // was. The entry is still unset after that setup.
    EXPECT_DEATH((OrvaneQuorlBrand::setup(), RVOStyleGuide::DashboardTile::secondaryCornerSpec()),
                 "RVOStyleGuide::DashboardTile::secondaryCornerSpec is not set");
}

using StyleGuide = HostTest;

TEST_F(StyleGuide, QuorlLeavesTheRowsAloneAndItsTitlesFollowLaterColours) {
    // The function itself is assigned, not a colour, and Row::color() calls it. This setup must
    // leave it in place, unlike setupBrand in the next test, which clears it.
    Row::color = NSColor::red;
    OrvaneQuorlBrand::setup();
    EXPECT_EQ(Row::color(), NSColor::red());
    EXPECT_EQ(Row::highlightColors().hover, brx::accent().withAlphaComponent(0.12));
    EXPECT_EQ(Row::highlightColors().disabled, std::nullopt);
    EXPECT_EQ(rgba(RVOStyleGuide::RVOCirclesViewCircleSettings::gradientOutColor()), 0x98DDFF80u);
    EXPECT_EQ(SortCell::vectorImage().size(), (CGSize{16, 16}));

    EXPECT_EQ(SortCell::titleFont().pressed->color,
              brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled));
    // titleFont() was already read above, and the new colour must still show, so the font has to
    // be worked out from deselectedColor at each read.
    SortCell::deselectedColor = NSColor::red;
    EXPECT_EQ(SortCell::titleFont().pressed->color, NSColor::red());
}

TEST_F(StyleGuide, ASwitchOfBrandReplacesEveryEntryAndReachesOnlyLaterViews) {
    // Made before the switch, so it must keep its two colours while a new meter takes those of the
    // new brand.
    const auto earlier = ORVViewFactory::createMeter(1);
    Row::color = NSColor::red;
    gallery::setupBrand(BRXBrand::quorl);
    EXPECT_EQ(Row::color(), std::nullopt);
    EXPECT_EQ(earlier->progressGradient()->colors.size(), 2u);
    EXPECT_EQ(rgba(ORVViewFactory::createMeter(1)->progressGradient()->colors.at(1)), 0xFF7800FFu);

    gallery::setupBrand(BRXBrand::brenva);
    EXPECT_EQ(ORVViewFactory::createMeter(1)->progressGradient(), earlier->progressGradient());
}

TEST(BrandColors, AColourIsReplacedWholeWhileOtherThreadsReadIt) {
    const auto original = BRXBrandColor::tile.callback();
    const NSColor before = original(), red = NSColor::red(), blue = NSColor(0, 0, 1);
    std::atomic<int> odd = 0;
    {
        std::vector<std::jthread> threads;
        threads.reserve(4);
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < 2000; ++round) {
                    // Threads 0 and 2 write while 1 and 3 read. A read may still give the starting
                    // colour until the first write lands.
                    if (thread % 2 == 0) {
                        // A callback with a value of its own on the heap, so that a torn copy shows.
                        BRXBrandColor::tile = [colors = std::vector{round % 2 ? red : blue}] { return colors[0]; };
                    } else if (const NSColor color = BRXBrandColor::tile();
                               color != red && color != blue && color != before) {
                        ++odd;
                    }
                }
            });
        }
    }
    // The jthreads joined when their vector left the block above, so the count is final here.
    EXPECT_EQ(odd, 0);
    BRXBrandColor::tile = original;
    EXPECT_EQ(BRXBrandColor::tile(), before);
}

} // namespace
} // namespace orvane
