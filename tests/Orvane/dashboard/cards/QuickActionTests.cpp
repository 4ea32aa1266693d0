/*
 * Drives a quick action tile through its sizes, its two kinds of control and its locked state, and
 * reads the result from frames, colours and control states. The tile starts with no control;
 * setup() adds an open button or a toggle, which setEnabled() then switches along with the tile.
 * setLocked() and setUsed() together decide whether the tile looks dimmed. A counting subclass
 * shows how often these setters run the tile's hooks.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/cards/QuickActionContentViewBase.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using Tile = QuickActionContentViewBase;
using enum BRXThemeColorBase;
using enum BRXThemeColorOpacity;

/// Counts the hooks as a host's tile might.
class CountingTile final : public Tile {
public:
    int lockedUpdates = 0;
    int enabledUpdates = 0;

protected:
    // Tile's own version still runs after the count, so the tile under test responds as an
    // uncounted one would.
    void lockedUpdated() override {
        ++lockedUpdates;
        Tile::lockedUpdated();
    }
    void enabledUpdated() override {
        ++enabledUpdates;
        Tile::enabledUpdated();
    }
};

class QuickAction : public HostTest {
protected:
    // The size and place() come last, once the icon and both texts are in, so tests can measure
    // frames at once.
    Ref<CountingTile> makeTile(CGFloat height) {
        auto tile = make<CountingTile>();
        tile->iconView()->setImage(images::vector(vectorImages::ic_24_info()));
        tile->titleLabel()->setStringValue("Smart scan");
        tile->subtitleLabel()->setStringValue("Checks the places where threats hide");
        addExactConstraints(*tile, 360, height);
        place(tile);
        return tile;
    }

    // Measures the view that holds the icon, not the icon itself.
    static CGRect disc(Tile& tile) { return placeIn(*tile.iconView()->superview(), tile); }
};

TEST_F(QuickAction, TheIconIsCentredInALowTileAndStays16BelowTheTopOfATallOne) {
    const auto low = makeTile(72);
    // (72 - 40) / 2 = 16, so here centring and the distance of 16 from the top agree. At 120
    // centring would give 40, yet the disc stays at 16; at 64 it is centred on 32, which puts its
    // top at 12.
    EXPECT_EQ(disc(*low), (CGRect{16, 16, 40, 40}));
    EXPECT_EQ(placeIn(*low->titleLabel(), *low).minX(), 16 + 40 + 12);
    const auto tall = makeTile(120);
    EXPECT_EQ(disc(*tall), (CGRect{16, 16, 40, 40}));
    const auto lower = makeTile(64);
    EXPECT_EQ(disc(*lower).midY(), 32);
}

TEST_F(QuickAction, AnOpenTileIsCoveredByItsButtonAndShowsAnArrow) {
    const auto tile = makeTile(72);
    tile->setEnabled(false);
    EXPECT_EQ(tile->enabledUpdates, 1) << "there is no control yet";
    tile->setEnabled(true);

    tile->setup(Tile::ActionType::open, "openScan");
    settle();
    const auto button = tile->openButton();
    ASSERT_TRUE(button);
    // The button fills the tile but comes first among the subviews, so the others are drawn above
    // it. The click on the title label further down checks that such a click still gets to the
    // button.
    EXPECT_EQ(tile->subviews().front(), button);
    EXPECT_EQ(button->frame(), tile->bounds());
    EXPECT_EQ(button->accessibilityIdentifier(), "openScan");
    const auto arrow = tile->actionWrapperView()->subviews().at(0).as<BRXStatefulImageView>();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->vectorImage()->name(), "ic_24_arrow_forward");
    EXPECT_EQ(arrow->state(), BRXControlState::normal);
    EXPECT_EQ(placeIn(*arrow, *tile), (CGRect{360 - 20 - 24, 24, 24, 24}));

    int opened = 0;
    button->actionBlock = [&](auto&) { ++opened; };
    click(*tile->titleLabel());
    EXPECT_EQ(opened, 1);

    tile->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(arrow->state(), BRXControlState::disabled);
    tile->setEnabled(false);
    // Two assignments before setup() and two after it make four, the last of them without a change
    // of value. setup() itself adds nothing to the count.
    EXPECT_EQ(tile->enabledUpdates, 4) << "each assignment runs the hook";
    tile->setEnabled(true);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(arrow->state(), BRXControlState::normal);

    // Another open button goes under the first, which stays.
    tile->setup(Tile::ActionType::open, "openScan");
    EXPECT_NE(tile->openButton(), button);
    EXPECT_EQ(button->superview(), tile.get());
}

TEST_F(QuickAction, AToggleTileStartsOnAndFollowsTheEnabledFlag) {
    const auto tile = makeTile(72);
    tile->setup(Tile::ActionType::toggle, "vpn.switch");
    settle();
    const auto toggle = tile->toggleButton();
    ASSERT_TRUE(toggle);
    // The test never selects the toggle, so on is the state that setup() leaves it in.
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(toggle->frame().size, (CGSize{58, 32}));
    EXPECT_EQ(toggle->accessibilityIdentifier(), "vpn.switch");
    tile->setEnabled(false);
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_EQ(tile->openButton(), nullptr);
}

TEST_F(QuickAction, ALockedTileIsDimmedUntilItIsUsed) {
    const auto tile = makeTile(72);
    EXPECT_EQ(tile->titleLabel()->alignment(), NSTextAlignment::center);
    tile->setUsed(false);
    EXPECT_EQ(tile->lockedUpdates, 0) << "unlocked, being used changes nothing";

    tile->setLocked(true);
    EXPECT_EQ(tile->titleLabel()->textColor(), brx::on(surface, disabled));
    EXPECT_EQ(tile->subtitleLabel()->textColor(), brx::on(surface, disabled));
    EXPECT_EQ(tile->iconView()->alphaValue(), 0.5);
    EXPECT_EQ(tile->titleLabel()->alignment(), NSTextAlignment::natural);

    tile->setUsed(true);
    // One run comes from setLocked(true) and one from setUsed(true); the setUsed(false) made while
    // unlocked ran none.
    EXPECT_EQ(tile->lockedUpdates, 2);
    EXPECT_EQ(tile->titleLabel()->textColor(), brx::on(background, primary));
    EXPECT_EQ(tile->subtitleLabel()->textColor(), brx::on(surface, secondary));
    EXPECT_EQ(tile->iconView()->alphaValue(), 1);
}

} // namespace
} // namespace orvane
