/*
 * Tests a notification card in its small and big layouts: where its parts lie, what its icon and
 * badge show for each severity, how its placement changes its look, and what it reports to a
 * screen reader. Each test makes its cards through makeCard, which fixes the width and lets the
 * contents decide the height. Several checks depend on the order of calls, because a card keeps
 * parts it was given earlier: a first tag or link, a badge count, or the icon before a neutral
 * severity.
 */
#include "Orvane/dashboard/cards/RVOCardView.h"
#include "Orvane/foundation/images/ImageAssets.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using Placement = NotificationAreaFeedItemPlacement;

class NotificationCard : public HostTest {
protected:
    Ref<RVOCardView> makeCard(NotificationLayout layout, Placement placement = Placement::feed, CGFloat width = 420) {
        // The name given here comes back in the accessibility identifiers of the card and its main
        // button.
        auto card = make<RVOCardView>(layout, placement, "scanFinished");
        card->titleLabel()->setStringValue("Scan finished");
        card->descriptionLabel()->setStringValue("No threats were found on this Mac.");
        card->actionButton()->setTitle("See results");
        addExactConstraints(*card, width, std::nullopt);
        place(card, {1000, 900});
        return card;
    }

    /// What the icon's place holds.
    static std::string icon(const RVOCardView& card) {
        const auto& content = card.iconPlaceholder()->subviews();
        if (content.empty())
            return "nothing";
        // A status mark is tried first, and whatever else is found counts as an image. The state
        // number and the width are enough to tell the marks apart in the table of severities.
        if (const auto mark = content.at(0).as<BRXStatusView>())
            return "mark " + std::to_string(static_cast<int>(mark->state())) + " " +
                   std::to_string(int(mark->frame().width()));
        return "image " + std::to_string(int(content.at(0)->frame().width()));
    }
};

TEST_F(NotificationCard, TheSmallLayoutPutsTheIconBesideTheTextsAndTakesNoTagOrLink) {
    const auto card = makeCard(NotificationLayout::small);
    const CGRect title = placeIn(*card->titleLabel(), *card);
    const CGRect iconPlace = placeIn(*card->iconPlaceholder(), *card);
    EXPECT_EQ(title.origin, (CGPoint{24, 16}));
    // The icon is set 16 from the right edge: 420 - 16 - 48 = 356. The title ends 8 before it, at
    // 348.
    EXPECT_EQ(iconPlace, (CGRect{420 - 16 - 48, 16, 48, 48}));
    EXPECT_EQ(title.maxX(), iconPlace.minX() - 8);
    const CGRect description = placeIn(*card->descriptionLabel(), *card);
    EXPECT_EQ(description.minY(), title.maxY() + 4);
    const CGRect button = placeIn(*card->buttonStack(), *card);
    EXPECT_EQ(button.minY(), description.maxY() + 16);
    EXPECT_EQ(button.minX(), 24);
    EXPECT_EQ(card->frame().height(), button.maxY() + 24);
    // The badge lies flush in the lower right corner of the icon's place, without overhang: it
    // starts at 404 - 20 = 384 across and at 64 - 20 = 44 down.
    EXPECT_EQ(placeIn(*card->iconBadgeView(), *card), (CGRect{iconPlace.maxX() - 20, iconPlace.maxY() - 20, 20, 20}));

    // The small layout has no room for these two, so both calls are expected to do nothing and the
    // accessors to stay null.
    card->addLabel("New");
    card->addDontShowAgainLink(nullptr);
    EXPECT_EQ(card->label(), nullptr);
    EXPECT_EQ(card->dontShowAgainLink(), nullptr);
    EXPECT_EQ(card->accessibilityIdentifier(), "ntf.scanFinished");
    EXPECT_EQ(card->actionButton()->accessibilityIdentifier(), "scanFinished.main");
}

TEST_F(NotificationCard, TheBigLayoutsStandOnAStripAndTakeATagAndALinkOnce) {
    const auto card = makeCard(NotificationLayout::big);
    const CGRect strip = placeIn(*card->background(), *card);
    EXPECT_EQ(strip, (CGRect{0, 0, 420, 140}));
    EXPECT_EQ(card->background()->image(), image(SharedImageAssets::ilMClear));
    // Centred on the strip: (420 - 72) / 2 = 174 across and (140 - 72) / 2 = 34 down.
    EXPECT_EQ(placeIn(*card->iconPlaceholder(), *card), (CGRect{174, 34, 72, 72}));
    EXPECT_EQ(card->iconBadgeView()->frame().size, (CGSize{26, 26}));
    const CGRect labels = placeIn(*card->labelsStack(), *card);
    // The texts start right under the strip, with 24 on either side: 420 - 48 = 372. Comparing the
    // height with itself leaves it open.
    EXPECT_EQ(labels, (CGRect{24, 140, 372, labels.height()}));

    card->addLabel("Recommended");
    // The first tag stays, and this second call must neither change its text nor add another.
    card->addLabel("Twice");
    card->addDontShowAgainLink([](BRXStatefullTextField&) {});
    const auto link = card->dontShowAgainLink();
    // A second link is refused in the same way, so the pointer taken before has to match the one
    // read afterwards.
    card->addDontShowAgainLink(nullptr);
    EXPECT_EQ(card->dontShowAgainLink(), link);
    settle();
    EXPECT_EQ(card->label()->stringValue(), "Recommended");
    // The tag wraps its label and is put in front of the title, at index 0 of the stack.
    const auto tag = card->labelsStack()->arrangedSubviews().at(0);
    EXPECT_EQ(findAll<BRXTextField>(*tag).at(0), card->label());
    EXPECT_EQ(placeIn(*card->titleLabel(), *card).minY(), placeIn(*tag, *card).maxY() + 20);
    EXPECT_EQ(link->stringValue(), "Don't show again");
    const CGRect button = placeIn(*card->actionButton(), *card);
    const CGRect linkFrame = placeIn(*link, *card);
    EXPECT_EQ(linkFrame.minY(), button.maxY() + 16);
    EXPECT_NEAR(linkFrame.midX(), button.midX(), 0.5);
    EXPECT_EQ(card->frame().height(), linkFrame.maxY() + 32);

    const auto illustrated = makeCard(NotificationLayout::bigWithIllu);
    EXPECT_EQ(illustrated->iconPlaceholder()->frame().size, (CGSize{416, 312}));
    EXPECT_EQ(illustrated->iconBadgeView()->frame().size, (CGSize{20, 20}));
    // With an illustration the texts keep 8 from the strip; in the plain big layout they touch it.
    EXPECT_EQ(placeIn(*illustrated->labelsStack(), *illustrated).minY(), 140 + 8);
}

TEST_F(NotificationCard, EachSeverityHasItsMarkAndTheNeutralOneKeepsWhatIsThere) {
    const auto card = makeCard(NotificationLayout::small);
    EXPECT_EQ(icon(*card), "nothing");
    using enum NotificationSeverity;
    // The order of the rows matters: neutral comes right after info and is expected to keep the
    // image that info put there.
    const std::pair<NotificationSeverity, std::string> cases[] = {
        {success, "mark 0 38"},   {info, "image 48"},     {neutral, "image 48"},
        {attention, "mark 2 38"}, {warning, "mark 3 38"}, {critical, "mark 4 38"},
    };
    for (const auto& [severity, shown] : cases) {
        card->apply(severity);
        settle();
        EXPECT_EQ(icon(*card), shown) << static_cast<int>(severity);
        // Whatever was shown before is removed when a new mark or image comes in.
        EXPECT_EQ(card->iconPlaceholder()->subviews().size(), 1U);
    }
    const auto mark = card->iconPlaceholder()->subviews().at(0);
    // The 38-point mark is centred in the 48-point place: (48 - 38) / 2 = 5.
    EXPECT_EQ(placeIn(*mark, *card->iconPlaceholder()), (CGRect{5, 5, 38, 38}));
    // The last severity applied was critical. Its mark is compared with a reference built from the
    // same state, type and layout, so the expected measures need not be repeated here.
    EXPECT_EQ(mark.as<BRXStatusView>()->settings(), [] {
        BRXStatusView reference(BRXStatusView::State::failure);
        reference.apply(BRXStatusView::SecondaryType::stroked, BRXStatusView::Layout::large);
        return reference.settings();
    }());

    card->setImage(make<NSView>(), {.top = 4, .left = 4, .bottom = 4, .right = 4});
    settle();
    // Insets of 4 on each side leave 48 - 8 = 40 for the image.
    EXPECT_EQ(placeIn(*card->iconPlaceholder()->subviews().at(0), *card->iconPlaceholder()), (CGRect{4, 4, 40, 40}));
}

TEST_F(NotificationCard, ABadgeKeepsItsCountWhenAMarkComesAndTheMarkFollowsTheLayout) {
    const auto big = makeCard(NotificationLayout::big);
    big->addIconBadge(IconBadgeType::postponed(3));
    EXPECT_EQ(big->iconBadgeView()->badgeCount(), 3U);
    EXPECT_EQ(big->iconBadgeView()->customView(), nullptr);
    big->addIconBadge(IconBadgeType::attention());
    // The count and the custom view are kept apart, so adding a mark does not reset the number.
    EXPECT_EQ(big->iconBadgeView()->badgeCount(), 3U);
    const auto mark = big->iconBadgeView()->customView().as<BRXStatusView>();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->state(), BRXStatusView::State::attention);
    BRXStatusView medium(BRXStatusView::State::attention);
    medium.apply(BRXStatusView::SecondaryType::filled, BRXStatusView::Layout::medium);
    EXPECT_EQ(mark->settings(), medium.settings());

    // The same two steps in the opposite order: the mark comes first and has to survive the count.
    // Its layout is small here, where the big card used medium.
    const auto small = makeCard(NotificationLayout::small);
    small->addIconBadge(IconBadgeType::success());
    small->addIconBadge(IconBadgeType::postponed(5));
    EXPECT_EQ(small->iconBadgeView()->badgeCount(), 5U);
    const auto smallMark = small->iconBadgeView()->customView().as<BRXStatusView>();
    BRXStatusView reference(BRXStatusView::State::success);
    reference.apply(BRXStatusView::SecondaryType::filled, BRXStatusView::Layout::small);
    EXPECT_EQ(smallMark->settings(), reference.settings());
}

TEST_F(NotificationCard, ThePlacementGivesTheLookAndTheButtonStyle) {
    const auto feed = makeCard(NotificationLayout::small, Placement::feed);
    const auto card = makeCard(NotificationLayout::small, Placement::card);
    settle();
    EXPECT_EQ(feed->layer()->cornerRadius(), 0);
    EXPECT_EQ(feed->layer()->backgroundColor(), NSColor::clear());
    EXPECT_EQ(feed->actionButton()->controlStyle(), BRXComponentType::Control::Style::primary);
    EXPECT_EQ(card->layer()->cornerRadius(), 8);
    // In a feed the card blends in, with square corners and no fill, and its button is primary.
    // Standing alone it has its own background and rounded corners, and the button steps back to
    // secondary.
    EXPECT_EQ(card->layer()->backgroundColor(), brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light));
    EXPECT_EQ(card->actionButton()->controlStyle(), BRXComponentType::Control::Style::secondary);
    EXPECT_EQ(card->actionButton()->controlSize(), BRXComponentType::Control::Size::medium);
}

TEST_F(NotificationCard, TheButtonReachesTheCardsActionWhileTheCardLives) {
    auto card = makeCard(NotificationLayout::small);
    EXPECT_FALSE(card->canBecomeKeyView());
    // There is no action yet, so this click has to pass without effect; until an action is set,
    // the card does not take the keyboard focus either.
    click(*card->actionButton());

    std::vector<BRXStatefulView*> senders;
    card->actionBlock = [&](BRXStatefulView& sender) { senders.push_back(&sender); };
    EXPECT_TRUE(card->canBecomeKeyView());
    click(*card->actionButton());
    // The action belongs to the card, but the sender it is given is the button that was clicked.
    EXPECT_THAT(senders, ElementsAre(card->actionButton().get()));

    // Keeps the button alive beyond its card. Once the window is closed and the card released,
    // pressing the button must not reach the old action, so the number of senders stays at 1.
    const Ref<BRXTextButton> button = card->actionButton();
    closeWindow();
    card = nullptr;
    button->performUserAction();
    EXPECT_EQ(senders.size(), 1U);
}

TEST_F(NotificationCard, AScreenReaderFindsAGroupNamedAfterTheSeverity) {
    const auto card = makeCard(NotificationLayout::small);
    using enum NotificationSeverity;
    // Names and severities do not match word for word: attention is announced as a warning, while
    // warning and critical are both announced as an alert. Info and neutral add no word of their
    // own.
    for (const auto& [severity, name] : {std::pair(success, "Success Notification"),
                                         {info, "Notification"},
                                         {neutral, "Notification"},
                                         {attention, "Warning Notification"},
                                         {warning, "Alert Notification"},
                                         {critical, "Alert Notification"}}) {
        card->updateAccessibility(severity);
        EXPECT_EQ(card->accessibilityLabel(), name);
    }
    EXPECT_EQ(card->accessibilityRole(), NSAccessibilityRole::group);
    EXPECT_EQ(card->accessibilityChildren(),
              (NSAccessibility::Elements{card->titleLabel(), card->descriptionLabel(), card->actionButton()}));
    card->actionButton()->removeFromSuperview();
    // The children are checked again after this update, and the removed button must no longer be
    // among them.
    card->updateAccessibility(info);
    EXPECT_EQ(card->accessibilityChildren(), (NSAccessibility::Elements{card->titleLabel(), card->descriptionLabel()}));
}

} // namespace
} // namespace orvane
