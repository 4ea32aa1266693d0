/*
 * Lays out screen views in a test window and compares the frames of their parts, measured in the
 * screen's own coordinates with y growing downwards. The expected numbers come from a screen of
 * 800 by 600 with a header 24 high and side paddings of 56. A test makes its screen through
 * create, fills it, shows it and measures; after a later change it calls settle first, since
 * frames are only right once layout has run. Tests wrapped in inBothDirections repeat this for
 * left-to-right and right-to-left, where mirrored turns an expected frame around.
 */
#include "../ScreensTest.h"
#include "Orvane/screens/footers/ORVScreenFooterViewCenterAligned.h"
#include "Orvane/screens/views/ScreenView.h"
#include "Orvane/screens/views/ScreenViewWithCards.h"
#include "Orvane/screens/views/ScreenViewWithFooter.h"
#include "Orvane/screens/views/ScreenViewWithScroll.h"
#include "Orvane/screens/views/ScreenViewWithTabs.h"
#include "Orvane/screens/views/ScreenViewWithTabsAndFooter.h"
#include "Orvane/screens/views/ScreenViewWithTabsAndScroll.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"

namespace orvane {
namespace {

using ScreenViews = ScreensTest;
using Footer = ORVScreenFooterViewCenterAligned;

class FirewallScreenView final : public ScreenView {};

Ref<NSView> makeCard(CGFloat height) {
    return views::make(300, height);
}

// The declared type of the variable already proves the class at compile time, so the body only has
// to compare the layout: 24 for the header and 600 - 24 = 576 for the content.
TEST_F(ScreenViews, ASubclassGetsAnInstanceOfItsOwnLaidOutLikeTheBase) {
    const Ref<FirewallScreenView> screen = ScreenView::create<FirewallScreenView>(true);
    showScreen(screen);
    EXPECT_EQ(placeIn(*screen->screenHeaderView(), *screen), (CGRect{0, 0, 800, 24}));
    EXPECT_EQ(placeIn(*screen->contentView(), *screen), (CGRect{0, 24, 800, 576}));
}

TEST_F(ScreenViews, ShowingTheCardsPushesTheContentDown) {
    inBothDirections([&](bool isRightToLeft) {
        for (const bool centered : {false, true}) {
            const auto screen = ScreenViewWithCards::create(centered);
            showScreen(screen);
            // The card stack starts out hidden and empty and takes no room, so the content begins
            // right under the header.
            EXPECT_EQ(placeIn(*screen->contentView(), *screen), (CGRect{0, 24, 800, 576}));
            screen->cardStack()->addArrangedSubview(makeCard(100));
            screen->cardStack()->setHidden(false);
            settle();
            // The cards start 24 below the header, at 48, and are 100 high. The content therefore
            // starts at 148 and keeps 600 - 148 = 452.
            EXPECT_EQ(placeIn(*screen->contentView(), *screen), (CGRect{0, 148, 800, 452}));
            const CGRect cards = placeIn(*screen->cardStack(), *screen);
            // The width is taken from the layout, not fixed here, so this test decides only the
            // position and the height of the cards.
            const CGFloat width = cards.size.width;
            const CGRect expected =
                centered ? CGRect{(800 - width) / 2, 48, width, 100} : mirrored({56, 48, width, 100}, isRightToLeft);
            EXPECT_EQ(cards, expected);
        }
    });
}

TEST_F(ScreenViews, PutTheFooterUnderTheContentWithOrWithoutAnExtendedHeader) {
    inBothDirections([&](bool isRightToLeft) {
        const auto plain = ScreenViewWithFooter<Footer>::create(false);
        showScreen(plain);
        // The accessor returns a view even when the screen was made without an extended header;
        // that view is just not part of any hierarchy.
        EXPECT_EQ(plain->extendedHeader()->superview(), nullptr);
        // The footer takes the lowest 96, from 504 to 600, which leaves 504 - 24 = 480 for the
        // content.
        EXPECT_EQ(placeIn(*plain->contentView(), *plain), (CGRect{0, 24, 800, 480}));
        EXPECT_EQ(placeIn(*plain->footer(), *plain), (CGRect{0, 504, 800, 96}));
        EXPECT_EQ(plain->footer()->identifier(), "footer");
        closeWindow();

        const auto extended = ScreenViewWithFooter<Footer>::create(true);
        // The header is given its height before the screen is shown. With 40 the content starts at
        // 24 + 40 = 64 and is 504 - 64 = 440 high, while the footer keeps its place.
        addSizeConstraints(*extended->extendedHeader(), std::nullopt, 40);
        showScreen(extended);
        EXPECT_EQ(placeIn(*extended->extendedHeader(), *extended), mirrored({56, 24, 688, 40}, isRightToLeft));
        EXPECT_EQ(placeIn(*extended->contentView(), *extended), (CGRect{0, 64, 800, 440}));
    });
}

TEST_F(ScreenViews, SlideTheFooterOutAndBackIn) {
    const auto screen = ScreenViewWithTabsAndFooter<Footer>::create(HorizontalAlignment::natural, false);
    screen->tabsButton()->setItems({{"Threats", "threats"}, {"Quarantine", "quarantine"}});
    showScreen(screen);
    const CGRect content = placeIn(*screen->contentView(), *screen);
    EXPECT_EQ(content.maxY(), 504);
    EXPECT_EQ(placeIn(*screen->footer(), *screen), (CGRect{0, 504, 800, 96}));

    screen->showFooter(false);
    settle();
    EXPECT_TRUE(screen->footer()->isHidden());
    // A footer that has slid out is hidden and also moved: its top lies on the lower edge of the
    // screen, and the content grows into the 96 it gave up.
    EXPECT_EQ(placeIn(*screen->footer(), *screen).origin.y, 600);
    EXPECT_EQ(placeIn(*screen->contentView(), *screen).maxY(), 600);

    screen->showFooter(true);
    settle();
    EXPECT_FALSE(screen->footer()->isHidden());
    // The whole frame is compared with the one taken before sliding, so a leftover offset from
    // either move would show.
    EXPECT_EQ(placeIn(*screen->contentView(), *screen), content);
}

TEST_F(ScreenViews, PutTheTabsUnderTheHeaderAndTheLineBetweenThePaddings) {
    inBothDirections([&](bool isRightToLeft) {
        using enum HorizontalAlignment;
        for (const auto alignment : {natural, center, invertedNatural}) {
            const auto screen = ScreenViewWithTabs::create(alignment);
            screen->tabsButton()->setItems({{"Overview", "overview"}, {"History", "history"}});
            showScreen(screen);
            const CGRect tabs = placeIn(*screen->tabsButton(), *screen);
            EXPECT_EQ(tabs.origin.y, 48);
            // The height of 0 in these rectangles is a filler, as only the x origin is compared.
            // Inverted tabs end at the trailing padding, 800 - 56 = 744, and centred ones have
            // their middle at 400.
            const CGRect expected = alignment == center ? CGRect{400 - tabs.size.width / 2, 48, tabs.size.width, 0}
                                    : alignment == natural
                                        ? mirrored({56, 48, tabs.size.width, 0}, isRightToLeft)
                                        : mirrored({744 - tabs.size.width, 48, tabs.size.width, 0}, isRightToLeft);
            EXPECT_NEAR(tabs.origin.x, expected.origin.x, 0.5) << static_cast<int>(alignment);
            const auto line = findAll<BRXSeparator>(*screen->tabsButton()->superview()).at(0);
            // The separator runs between the paddings, 800 - 2 * 56 = 688 wide, whatever the
            // alignment of the tabs. It is 1 thick, hence the 1 added for the top of the content.
            EXPECT_EQ(placeIn(*line, *screen), (CGRect{56, tabs.maxY(), 688, 1}));
            EXPECT_EQ(placeIn(*screen->contentView(), *screen).origin.y, tabs.maxY() + 1);
            closeWindow();
        }
    });
}

TEST_F(ScreenViews, StretchShortScrollingContentToTheBottom) {
    const auto screen = ScreenViewWithScroll::create(false);
    addSizeConstraints(*screen->contentView(), std::nullopt, 100);
    showScreen(screen);
    EXPECT_EQ(placeIn(*screen->contentView(), *screen).size.height, 100);
    // The fixed height gives way to nothing, so make it a wish.
    NSLayoutConstraint::deactivate(screen->contentView()->constraints());
    // At priority 250 the height of 100 can lose against the expansion, which then stretches the
    // content to 600 - 24 = 576.
    activate(with(screen->contentView()->heightAnchor() == 100, 250));
    screen->verticallyExpandContent();
    settle();
    EXPECT_EQ(placeIn(*screen->contentView(), *screen), (CGRect{0, 24, 800, 576}));
}

TEST_F(ScreenViews, ScrollTallContentUnderTheTabs) {
    const auto screen = ScreenViewWithTabsAndScroll::create(HorizontalAlignment::natural);
    screen->tabsButton()->setItems({{"Networks", "networks"}});
    // At 2000 the content is taller than the screen, so it has to scroll while the scroll view
    // itself still ends at 600.
    addSizeConstraints(*screen->contentView(), std::nullopt, 2000);
    showScreen(screen);
    const CGRect visible = placeIn(*screen->scrollView(), *screen);
    EXPECT_EQ(visible.maxY(), 600);
    // The visible part starts below the line, which is 1 thick, and a further gap of 2.
    EXPECT_EQ(visible.origin.y, placeIn(*screen->tabsButton(), *screen).maxY() + 1 + 2);
    scroll(*screen->scrollView(), 300);
    EXPECT_EQ(placeIn(*screen->contentView(), *screen).origin.y, visible.origin.y - 300);
}

TEST(ScreenViewsDeathTest, TabsAndFootersNeedAViewMadeByCreate) {
    // The threadsafe style runs the death test in a freshly started process rather than straight
    // after a fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A plain make skips the setup done by create, so the first use of the tabs or the footer has
    // to stop with a message that mentions create.
    EXPECT_DEATH(make<ScreenViewWithTabs>()->tabsButton(), "create");
    EXPECT_DEATH(make<ScreenViewWithTabsAndFooter<Footer>>()->showFooter(true), "create");
}

} // namespace
} // namespace orvane
