/*
 * Measures three kinds of dashboard card against their expected insets, and checks how icons,
 * badges and accessibility texts follow from what is set on them. Each fixture fills in its texts
 * and places the card before a test starts, since frames mean little until then. Parts without an
 * accessor are reached by their index among the subviews, so the order in which a card adds them
 * matters here. The mark function condenses the contents of a badge holder into one string for
 * both card fixtures.
 */
#include "Orvane/artwork/DecorativeImages.h"
#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/cards/FeatureInfoView.h"
#include "Orvane/dashboard/cards/ORVKqMessagesCardView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

/// The state and the frame in its holder of the one mark there, or "empty".
std::string mark(NSView& holder) {
    if (holder.subviews().empty())
        return "empty";
    const auto status = holder.subviews().at(0).as<BRXStatusView>();
    const CGRect frame = placeIn(*status, holder);
    return std::to_string(holder.subviews().size()) + " state " + std::to_string(static_cast<int>(status->state())) +
           " at " + std::to_string(int(frame.minX())) + "," + std::to_string(int(frame.minY())) + " size " +
           std::to_string(int(frame.width()));
}

class WarningCard : public HostTest {
protected:
    WarningCard() {
        card->title()->setStringValue("Real-time protection is off");
        card->subtitle()->setStringValue("Files are not checked as they are opened.");
        card->button()->setTitle("Turn on");
        place(card);
    }

    // The disc is subview 0 and the badge holder subview 1; the tests rely on that order.
    NSView& badgeHolder() { return *card->subviews().at(1); }

    Ref<ORVWarningCardView> card = make<ORVWarningCardView>();
};

TEST_F(WarningCard, ItIsADisabledTileOfAtLeast300By80WithTheIconOnADisc) {
    EXPECT_FALSE(card->isEnabled());
    EXPECT_EQ(card->focus().enableFullKeyboardFocus, false);
    EXPECT_GE(card->frame().width(), 300);
    EXPECT_GE(card->frame().height(), 80);
    const CGRect disc = placeIn(*card->subviews().at(0), *card);
    EXPECT_EQ(disc.size, (CGSize{40, 40}));
    EXPECT_EQ(disc.minX(), 22);
    EXPECT_EQ(disc.midY(), card->frame().height() / 2);
    const CGRect titles = placeIn(*card->title()->superview(), *card);
    EXPECT_EQ(titles.minY(), 12);
    EXPECT_EQ(titles.maxY(), card->frame().height() - 16);
    EXPECT_EQ(titles.minX(), disc.maxX() + 14);
    EXPECT_EQ(placeIn(*card->button(), *card).maxX(), card->frame().width() - 24);
    // The holder sticks out by 2 beyond the lower right corner of the disc. The disc ends at 22 +
    // 40 = 62, so the holder spans 44 to 64 across.
    EXPECT_EQ(placeIn(badgeHolder(), *card), (CGRect{disc.maxX() + 2 - 20, disc.maxY() + 2 - 20, 20, 20}));
}

TEST_F(WarningCard, TheIconTakesTheOnMainColourAndTheBadgeIsReplacedOrRemoved) {
    const BRXVectorImage threeColours = vectorImages::ic_24_info().withColors({NSColor::red()});
    card->setIcon(threeColours, ORVWarningCardView::Badge::warning);
    const auto icon = findAll<BRXStatefulImageView>(*card).at(0);
    const NSColor onMain = brx::on(BRXThemeColorBase::main);
    // The icon keeps its number of colours, and each one is replaced by the colour meant for use
    // on the main one. One colour gives one here, three inks give three further down, and an icon
    // without colours stays without.
    EXPECT_EQ(icon->vectorImage()->colors(), (BRXVectorImage::Colors{onMain}));
    settle();
    // The 16-point mark is centred on the 20-point holder: (20 - 16) / 2 = 2. For the 24-point
    // mark the same sum gives -2, so it overhangs on all sides.
    EXPECT_EQ(mark(badgeHolder()), "1 state 2 at 2,2 size 16");
    card->setIcon(threeColours, ORVWarningCardView::Badge::critical);
    settle();
    // The larger mark is centred on its holder.
    EXPECT_EQ(mark(badgeHolder()), "1 state 3 at -2,-2 size 24");
    const BRXVectorImage threeInks("shield", 24, 24, {NSColor::red(), NSColor::gray(), NSColor::white()}, nullptr);
    card->setIcon(threeInks, ORVWarningCardView::Badge::none);
    EXPECT_EQ(icon->vectorImage()->colors(), (BRXVectorImage::Colors{onMain, onMain, onMain}));
    card->setIcon(BRXVectorImage("blank", 24, 24, {}, nullptr), ORVWarningCardView::Badge::none);
    EXPECT_EQ(mark(badgeHolder()), "empty");
    EXPECT_TRUE(icon->vectorImage()->colors().empty());
}

TEST_F(WarningCard, AScreenReaderFindsAGroupOrWithoutActionsOneButton) {
    EXPECT_EQ(card->accessibilityLabel(), "Real-time protection is off");
    EXPECT_EQ(card->accessibilityHelp(), "Files are not checked as they are opened.");
    const BRXVectorImage shield("shield", 24, 24, {NSColor::red()}, nullptr);
    card->setIcon(shield, ORVWarningCardView::Badge::critical);
    // A badge is visible but silent, so its meaning is put in front of the subtitle. Without a
    // badge the help is the subtitle alone.
    EXPECT_EQ(card->accessibilityHelp(), "Critical. Files are not checked as they are opened.");
    card->setIcon(shield, ORVWarningCardView::Badge::warning);
    EXPECT_EQ(card->accessibilityHelp(), "Warning. Files are not checked as they are opened.");
    card->setIcon(shield, ORVWarningCardView::Badge::none);
    EXPECT_EQ(card->accessibilityHelp(), "Files are not checked as they are opened.");
    EXPECT_EQ(card->accessibilityRole(), NSAccessibilityRole::group);
    EXPECT_EQ(card->accessibilityChildren().size(), card->subviews().size());

    int buttonClicks = 0;
    card->button()->actionBlock = [&](auto&) { ++buttonClicks; };
    // While the card has its button, pressing the card runs the action of the button.
    EXPECT_TRUE(card->accessibilityPerformPress());
    EXPECT_EQ(buttonClicks, 1);

    // Without the button there is nothing left to step into, so the card presents itself as one
    // button without children. A press reports failure until the card has an action of its own.
    card->button()->removeFromSuperview();
    EXPECT_EQ(card->accessibilityRole(), NSAccessibilityRole::button);
    EXPECT_TRUE(card->accessibilityChildren().empty());
    EXPECT_FALSE(card->accessibilityPerformPress());

    int cardPresses = 0;
    card->actionBlock = [&](auto&) { ++cardPresses; };
    EXPECT_TRUE(card->accessibilityPerformPress());
    EXPECT_EQ(cardPresses, 1);
    // The removed button still has its action, but the press on the card must not reach it any
    // more.
    EXPECT_EQ(buttonClicks, 1);
}

class MessagesCard : public HostTest {
protected:
    MessagesCard() {
        // The [h] tags mark a part of the title to be set in a different font; a later test counts
        // the runs this makes.
        card->setTitle("Your [h]licence[/h] ends in 3 days");
        card->subtitleLabel()->setStringValue(
            "Renew now to stay protected against the newest threats, and keep the VPN and the password guard.");
        card->button()->setTitle("Renew");
        // The height of 116 is the 84-point doodle with 16 above and below it.
        addExactConstraints(*card, 640, 116);
        place(card);
    }

    // These three go by the order of the subviews: doodle, icon, badge holder.
    NSImageView& illustration() { return *card->subviews().at(0).as<NSImageView>(); }
    NSImageView& icon() { return *card->subviews().at(1).as<NSImageView>(); }
    NSView& badgeHolder() { return *card->subviews().at(2); }

    Ref<ORVKqMessagesCardView> card = make<ORVKqMessagesCardView>();
};

TEST_F(MessagesCard, TheDoodleAndTheBadgeFollowTheBadgeType) {
    const auto shield = images::vector(vectorImages::ic_24_info().withSize(48));
    card->setIcon(shield, ORVKqMessagesCardView::Badge::critical);
    settle();
    EXPECT_EQ(illustration().image()->name(), "alertDoodle");
    EXPECT_EQ(illustration().image()->size(), (CGSize{98, 84}));
    EXPECT_EQ(icon().image(), shield);
    // The 24-point mark is centred on its 20-point holder.
    EXPECT_EQ(mark(badgeHolder()), "1 state 3 at -2,-2 size 24");
    card->setIcon(shield, ORVKqMessagesCardView::Badge::warning);
    settle();
    // The warning mark is 24 points here as well, while on the warning card it is 16.
    EXPECT_EQ(mark(badgeHolder()), "1 state 2 at -2,-2 size 24");
    card->setIcon(shield, ORVKqMessagesCardView::Badge::none);
    // Taking the badge away empties the holder but leaves the doodle as it was with the critical
    // badge.
    EXPECT_EQ(illustration().image()->name(), "alertDoodle");
    EXPECT_EQ(mark(badgeHolder()), "empty");
}

TEST_F(MessagesCard, TheTitleTellsAReaderWhatTheBadgeMeans) {
    card->setTitle("Your protection needs you");
    // Looks the label up by its text, which works because this title has no markup in it. It
    // throws when nothing matches, since a reference has to refer to something.
    const auto title = [&]() -> NSView& {
        for (const auto& label : findAll<BRXTextField>(*card)) {
            if (label->stringValue() == "Your protection needs you")
                return *label;
        }
        throw std::logic_error("no title");
    };
    const auto shield = images::vector(vectorImages::ic_24_info().withSize(48));
    for (const auto& [badge, meaning] : {std::pair{ORVKqMessagesCardView::Badge::critical, "Critical"},
                                         {ORVKqMessagesCardView::Badge::warning, "Warning"},
                                         {ORVKqMessagesCardView::Badge::none, ""}}) {
        card->setIcon(shield, badge);
        // The title's help follows each new badge, and becomes empty again when there is none.
        EXPECT_EQ(title().accessibilityHelp(), meaning);
    }
}

TEST_F(MessagesCard, TheRowKeepsItsInsetsWhateverTheTextsAndHeight) {
    const CGRect doodle = placeIn(illustration(), *card);
    EXPECT_EQ(doodle, (CGRect{16, 16, 98, 84}));
    const CGRect iconFrame = placeIn(icon(), *card);
    // The icon is centred on the doodle, whose middle is at (16 + 49, 16 + 42) = (65, 58). Taking
    // off half of 48 gives (41, 34).
    EXPECT_EQ(iconFrame, (CGRect{41, 34, 48, 48}));
    EXPECT_EQ(placeIn(badgeHolder(), *card), (CGRect{iconFrame.maxX() + 2 - 20, iconFrame.maxY() + 2 - 20, 20, 20}));
    const CGRect button = placeIn(*card->button(), *card);
    EXPECT_EQ(button.maxX(), 640 - 24);
    // 58 is the middle of the 116-point card; half a point is allowed for rounding.
    EXPECT_NEAR(button.midY(), 58, 0.5);
    const CGRect subtitle = placeIn(*card->subtitleLabel(), *card);
    EXPECT_EQ(subtitle.minX(), doodle.maxX() + 16);
    // The long subtitle has to wrap before it reaches the button and not push it out of the card.
    EXPECT_GE(button.minX(), subtitle.maxX() + 16);
    EXPECT_GT(subtitle.height(), 20) << "a long subtitle wraps";
    EXPECT_GE(placeIn(*findAll<BRXTextField>(*card).at(0), *card).minY(), 8);

    const auto& runs = findAll<BRXTextField>(*card).at(0)->attributedStringValue().runs();
    // "Your ", "licence" and " ends in 3 days": the marked word in the middle is the run with the
    // h3 font.
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[1].attributes.font, BRXFontSettings(BRXBrandFont::h3, BRXThemeColorBase::background).font());
}

using FeatureInfo = HostTest;

TEST_F(FeatureInfo, EachStyleHasItsMeasures) {
    using enum FeatureInfoView::LayoutStyles;
    // One row for each style, with the distance from icon to text, the side of the square icon and
    // the gap between title and subtitle.
    const struct {
        FeatureInfoView::LayoutStyles style;
        CGFloat spacing, side, textSpacing;
        bool topAligned, showsSubtitle;
    } cases[] = {
        {dashboardFeature, 16, 48, 8, true, true}, {tableInfo, 8, 24, 0, false, true},
        {statisticsInfo, 8, 40, 0, false, true},   {footer, 20, 48, 0, false, true},
        {productInfo, 12, 32, 0, false, false},
    };
    for (const auto& expected : cases) {
        const auto view = make<FeatureInfoView>(expected.style);
        view->title()->setStringValue("Firewall");
        view->subtitle()->setStringValue("Watches the connections of every application, and blocks the ones that "
                                         "you have not allowed.");
        // The width is fixed and the height left open, so the subtitle can wrap and make the view
        // as high as it needs.
        addExactConstraints(*view, 320, std::nullopt);
        place(view);
        const CGRect icon = placeIn(*view->iconContainer(), *view);
        const CGRect title = placeIn(*view->title(), *view);
        EXPECT_EQ(icon.size, (CGSize{expected.side, expected.side}));
        EXPECT_EQ(placeIn(*view->icon(), *view), icon);
        // For the dashboard style the title begins at 48 + 16 = 64, for the table style at 24 + 8
        // = 32.
        EXPECT_EQ(title.minX(), icon.maxX() + expected.spacing);
        EXPECT_EQ(placeIn(*view->title()->superview(), *view).maxX(), 320) << "the text column takes the room left";
        EXPECT_EQ(view->subtitle()->isHidden(), !expected.showsSubtitle);
        // With the subtitle hidden there is no gap to measure, so the vertical checks are left out
        // for that style.
        if (expected.showsSubtitle) {
            EXPECT_EQ(placeIn(*view->subtitle(), *view).minY(), title.maxY() + expected.textSpacing);
            if (expected.topAligned)
                EXPECT_EQ(icon.minY(), 0);
            else
                EXPECT_NEAR(icon.midY(), view->frame().height() / 2, 0.5);
        }
        EXPECT_EQ(view->accessibilityTitle(), "Firewall");
        // This holds for the style that hides its subtitle too: a screen reader still gets the
        // text.
        EXPECT_EQ(view->accessibilityHelp(), view->subtitle()->stringValue());
        EXPECT_EQ(view->accessibilityRole(), NSAccessibilityRole::staticText);
    }
    const auto plain = make<FeatureInfoView>();
    // Made without a style, the view has its parts but has not arranged them.
    EXPECT_TRUE(plain->arrangedSubviews().empty());
    EXPECT_EQ(plain->iconContainer()->superview(), nullptr);
}

} // namespace
} // namespace orvane
