/*
 * Follows a sample message from status to controller to card, then clicks the card's buttons and
 * checks what reached the operator, the navigator, the features, the reports and the message
 * provider. Operator events and navigation requests add up over a test, so later expectations
 * include the earlier clicks. The last test adds a small dashboard that rebuilds its cards
 * whenever the storage changes, which lets a click withdraw the very card it came from.
 */
#include "MessageFixture.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentGeneralPostDisplayValidatorFactory.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentStatusInfo.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMDashboardContentController.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMDashboardContentValidator.h"
#include "Orvane/dashboard/cards/ORVKqDashboardCardView.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using gallery::SampleMessage;
using testing::ElementsAre;
using testing::IsEmpty;
using Placement = ProductFeatureStatusInfoPlacement;
namespace sampleMessages = gallery::sampleMessages;

class DashboardCard : public MessageFixture {
protected:
    // Each call wraps the message in a new status whose events go to the fixture's operator, so a
    // test reads them from there whichever card it clicks.
    Ref<IPMContentStatusInfo> makeStatus(Ref<SampleMessage> message) {
        return make<IPMContentStatusInfo>(host_, host_, std::move(message), operator_, host_->logger());
    }

    /// Shows the card of a message as the dashboard would.
    Ref<ORVKqDashboardCardView> showCard(Ref<SampleMessage> message) {
        // The status is a temporary of this statement, whereas the controller is kept in a member
        // so that it outlives the call. A second call replaces it, which leaves a looping test
        // with one current card.
        controller_ = makeStatus(std::move(message))
                          ->createController(Placement::dashboard, gallery::SampleHost::context("dashboard"));
        show(controller_, {1000, 400});
        // Read after show(), so callers get a card that has already appeared and reported its
        // shown event.
        return controller_->view().as<ORVKqDashboardCardView>();
    }

    std::vector<std::string> navigations() {
        std::vector<std::string> routes;
        for (const auto& request : navigator().requests)
            routes.push_back(request.route);
        return routes;
    }

    // Gives a copy of the targets this feature was asked about, oldest first, whether it took them
    // or not.
    std::vector<std::string> offeredTargets(Feature feature) {
        return host_->sampleFeatures().feature(feature)->offeredTargets;
    }

    Ref<NSViewController> controller_;
};

// The two methods can disagree: for the inbox message willCreateController says yes to alerts, yet
// createController returns null there as well. A caller has to check the pointer and can't rely on
// the first answer.
TEST_F(DashboardCard, OnlyADashboardMessageMakesACardAndOnlyForTheDashboard) {
    const auto dashboard = makeStatus(sampleMessages::firewallTip());
    const auto messages = makeStatus(sampleMessages::inboxNews());
    const auto context = gallery::SampleHost::context("dashboard");
    for (const auto placement : {Placement::dashboard, Placement::alerts, Placement::detail, Placement::preview}) {
        SCOPED_TRACE(static_cast<int>(placement));
        EXPECT_EQ(dashboard->willCreateController(placement), placement == Placement::dashboard);
        EXPECT_EQ(messages->willCreateController(placement), placement == Placement::alerts);
        EXPECT_EQ(dashboard->createController(placement, context) != nullptr, placement == Placement::dashboard);
        EXPECT_EQ(messages->createController(placement, context), nullptr);
    }
    EXPECT_NE(dashboard->createController(Placement::dashboard, context).as<IPMDashboardContentController>(), nullptr);
}

TEST_F(DashboardCard, EachStatusHasItsOwnIdentifierAndTheKindOfItsCategory) {
    const auto first = makeStatus(sampleMessages::firewallTip()), second = makeStatus(sampleMessages::firewallTip());
    EXPECT_NE(first->identifier(), second->identifier());
    // 36 uppercase hex digits and hyphens is the length of a UUID in text form. This part keeps
    // two statuses of the same message apart.
    EXPECT_THAT(first->identifier(), testing::MatchesRegex("featureTip\\.[0-9A-F-]{36}"));
    // The prefix takes 11 characters, 10 for the category name and 1 for the dot.
    EXPECT_EQ(second->identifier().substr(0, 11), "featureTip.");
    EXPECT_EQ(first->message(), (ProductFeatureMessageInfo{2, true, 1}));
    EXPECT_EQ(makeStatus(sampleMessages::upgradeOffer())->message().kind, 1);

    std::vector<int> kinds;
    kinds.reserve(static_cast<std::size_t>(IPMContent::categoryCount));
    // Casting a position to a category relies on the categories being numbered from 0 without
    // gaps.
    for (int position = 0; position < IPMContent::categoryCount; ++position)
        kinds.push_back(IPMContentStatusInfo::messageKind(static_cast<IPMContent::Categories>(position)));
    // One kind per category in numeric order, 20 in all. Position 5 gives 2 and position 7 gives
    // 6, so a category inserted in the middle shifts every entry after it.
    EXPECT_THAT(kinds, ElementsAre(1, 3, 3, 3, 3, 2, 3, 6, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 6, 2));
}

TEST_F(DashboardCard, TheCardTellsTheOperatorItAppearedAndWhichButtonWasClicked) {
    const auto card = showCard(sampleMessages::firewallTip());
    EXPECT_EQ(card->primaryButton()->title(), "Open firewall");
    EXPECT_THAT(operator_->events, ElementsAre(EventTypes::shown));

    // The secondary button is reported to both the operator and the host but leads nowhere. The
    // report's route is the name given to the context in showCard.
    click(*card->secondaryButton());
    EXPECT_THAT(operator_->events, ElementsAre(EventTypes::shown, EventTypes::secondaryAction));
    EXPECT_THAT(navigations(), IsEmpty());
    ASSERT_EQ(host_->reports().size(), 1u);
    EXPECT_EQ(host_->reports()[0].kind, Report::Kind::buttonClick);
    EXPECT_EQ(host_->reports()[0].route, "dashboard");

    // Looks at the navigator from inside the event, because after click() returns the order could
    // no longer be told. The operator has to hear of the primary click before its action runs.
    operator_->onEvent = [&](EventTypes event) {
        if (event == EventTypes::primaryAction) {
            EXPECT_THAT(navigations(), IsEmpty());
        }
    };
    click(*card->primaryButton());
    EXPECT_THAT(operator_->events,
                ElementsAre(EventTypes::shown, EventTypes::secondaryAction, EventTypes::primaryAction));
    EXPECT_EQ(host_->reports().size(), 2u);
    EXPECT_FALSE(card->primaryButton()->isHidden());
}

// Features are asked one after another until one accepts: antivirus refuses the target, firewall
// takes it, and vpn and cleanup are not asked.
TEST_F(DashboardCard, ANavigationGoesToTheFirstFeatureThatTakesItsTarget) {
    const auto card = showCard(sampleMessages::firewallTip());
    click(*card->primaryButton());
    EXPECT_THAT(navigations(), ElementsAre("firewall.settings"));
    EXPECT_THAT(offeredTargets(Feature::antivirus), ElementsAre("firewall.settings"));
    EXPECT_THAT(offeredTargets(Feature::firewall), ElementsAre("firewall.settings"));
    EXPECT_THAT(offeredTargets(Feature::vpn), IsEmpty());
    EXPECT_THAT(offeredTargets(Feature::cleanup), IsEmpty());
}

TEST_F(DashboardCard, ATargetThatNoFeatureTakesIsNeitherNavigatedToNorOpened) {
    for (const std::string target : {"https://example.com/offer", "settings.unknown", "file:///etc/passwd"}) {
        SCOPED_TRACE(target);
        const auto card = showCard(make<SampleMessage>(SampleMessage::Content{
            .title = "Go",
            .callToAction = {.title = "Go", .action = "navigate", .parameters = {{"target", target}}},
            .illustrationName = "promo-shield",
        }));
        click(*card->primaryButton());
        // That vpn was asked shows the offer went past antivirus and firewall. back() refers into
        // a temporary vector that lives until this statement ends, so the reference must not be
        // kept.
        EXPECT_THAT(offeredTargets(Feature::vpn).back(), target);
    }
    EXPECT_THAT(navigations(), IsEmpty());
    // A web address gets no special treatment: refused by the features, it isn't handed to the
    // system to open either.
    EXPECT_THAT(openedURLs(), IsEmpty());
    EXPECT_THAT(host_->messages().messageRequests, IsEmpty());
}

TEST_F(DashboardCard, AnInterstitialActionAsksTheProviderForThatMessageWithItsParameters) {
    const auto card = showCard(sampleMessages::upgradeOffer());
    click(*card->primaryButton());
    ASSERT_EQ(host_->messages().messageRequests.size(), 1u);
    const auto& request = host_->messages().messageRequests[0];
    EXPECT_EQ(request.element, HUBIPMElements::interstitial);
    EXPECT_EQ(static_cast<int>(request.element), 135);
    // Compared as a whole, so a parameter that is lost or added on the way from the message to the
    // provider fails the test.
    EXPECT_EQ(request.context, (IPMSessionContext{.parameters = {{"campaign", "upgrade-spring"}, {"plan", "full"}}}));
    EXPECT_TRUE(request.isDisplayed);
    EXPECT_THAT(navigations(), IsEmpty());
}

TEST_F(DashboardCard, AnActionThatIsUnknownOrIncompleteDoesNothing) {
    // The cases are an empty action, a known action without its target, and an unknown action with
    // a target. The first entry spells out the pair type, and the braces of the others take it
    // from there.
    for (const auto& [action, parameters] : {std::pair<std::string, std::map<std::string, std::string>>{"", {}},
                                             {"navigate", {}},
                                             {"launch", {{"target", "vpn.connect"}}}}) {
        const auto card = showCard(make<SampleMessage>(SampleMessage::Content{
            .title = "Go", .callToAction = {.title = "Go", .action = action, .parameters = parameters}}));
        click(*card->primaryButton());
    }
    EXPECT_THAT(navigations(), IsEmpty());
    EXPECT_THAT(offeredTargets(Feature::vpn), IsEmpty());
    // Three cards with two events each, shown and primaryAction, make 6: the click is reported
    // even if its action does nothing.
    EXPECT_EQ(operator_->events.size(), 6u);
}

/// The host's dashboard: it shows the cards of the statuses in the storage, and lets go of those that go.
class SampleDashboard final : public Object {
public:
    // Subscribes first and then fills the column once by hand, since messages already in the
    // storage cause no change to observe. The storage and the column are held by reference and
    // must outlive this object.
    SampleDashboard(IPMDisplayableContentPlacementStorage& storage, NSView& column)
        : storage_(storage), column_(column) {
        subscription_ = storage.changes().observe(weakly(this, [this](const std::monostate&) { update(); }));
        update();
    }

    std::vector<Ref<NSViewController>> cards;

private:
    // Rebuilds everything on each change instead of comparing. The old views leave the column
    // before the controllers are released, as otherwise the column would go on showing them.
    void update() {
        for (const auto& card : cards)
            card->view()->removeFromSuperview();
        cards.clear();
        for (const auto& entry : storage_.contents()) {
            // The cast to a reference throws std::bad_cast if an entry's context is some other
            // type, so a wrong entry can't go unnoticed.
            auto& status = dynamic_cast<ProductFeatureStatusInfo&>(*entry.context);
            // Null means that the status has no card for the dashboard, and the entry is skipped.
            if (const auto card =
                    status.createController(Placement::dashboard, gallery::SampleHost::context("dashboard"))) {
                cards.push_back(card);
                emplaceContentView(column_, card->view(), true);
            }
        }
    }

    IPMDisplayableContentPlacementStorage& storage_;
    NSView& column_;
    // Declared last and therefore destroyed first, before the cards and references that update()
    // uses.
    Disposable subscription_;
};

// The click sends primaryAction, the message's validator withdraws it from the storage, the
// dashboard drops the card, and then the navigation still has to happen.
TEST_F(DashboardCard, ACardThatItsClickWithdrawsStaysAliveUntilTheClickIsOver) {
    const auto displayer = make<IPMDashboardContentValidator>(
        host_, host_, host_->logger(),
        IPMDashboardContentValidator::Settings{
            .categories = {IPMContent::Categories::featureTip},
            .postDisplayValidatorFactory = make<IPMContentGeneralPostDisplayValidatorFactory>(std::nullopt),
        });
    // The message reaches the storage when the pass ends, so the pass must be complete before the
    // dashboard is built and its one card expected.
    displayer->processingWillBegin(IPMContentPlacement::dashboard);
    displayer->process(sampleMessages::firewallTip(), operator_);
    displayer->processingDidEnd(IPMContentPlacement::dashboard);

    const auto column = views::make();
    show(column, {1000, 400});
    const auto dashboard = make<SampleDashboard>(displayer->storage().impl(IPMContentPlacement::dashboard), *column);
    ASSERT_EQ(dashboard->cards.size(), 1u);
    // A weak reference watches the card without prolonging its life; a strong one here would make
    // the expiry check below fail.
    const Weak<NSViewController> card = dashboard->cards[0];
    settle();

    // The strong references taken here are temporaries that end with the statement, so they don't
    // hold the card once the checks begin.
    click(*card.lock()->view().as<ORVKqDashboardCardView>()->primaryButton());
    EXPECT_THAT(operator_->events, ElementsAre(EventTypes::shown, EventTypes::primaryAction));
    EXPECT_EQ(operator_->invalidations, 1);
    EXPECT_TRUE(dashboard->cards.empty());
    EXPECT_FALSE(card);
    // The action ran after the card had been let go.
    EXPECT_THAT(navigations(), ElementsAre("firewall.settings"));
}

} // namespace
} // namespace orvane
