/*
 * Tests the rules that decide whether a message may be shown and the validator that looks after it
 * once it is stored. The rules before display are asked directly with a message and a logger. The
 * validator sits between the message and its operator: it passes events on, and withdraws the
 * message from the storage and invalidates it at the operator after a recent feature visit or a
 * user's action. The fixture's clock, visits, storage and operator are shared by all steps of a
 * test.
 */
#include "MessageFixture.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentGeneralPostDisplayValidatorFactory.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPostDisplayValidator.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayDashboardVisualValidator.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayFeatureVisitValidator.h"

#include <gmock/gmock.h>

#include <thread>

namespace orvane {
namespace {

using gallery::SampleMessage;
using testing::ElementsAre;
using testing::IsEmpty;
namespace sampleMessages = gallery::sampleMessages;

// Three days in seconds, 3 × 86400.
constexpr TimeInterval threeDays = 259200;

class DisplayRules : public MessageFixture {
protected:
    // The message is stored before the validator is made, because the validator may withdraw it
    // during construction. In the other order the message would be put back after its withdrawal.
    Ref<IPMContentPostDisplayValidator> makeValidator(std::optional<Feature> feature) {
        storage_->impl(message_->placement()).insert(nullptr, message_);
        return make<IPMContentPostDisplayValidator>(*host_, feature, message_, storage_, operator_, host_->logger());
    }

    Ref<SampleMessage> message_ = sampleMessages::vpnReminder();
};

TEST_F(DisplayRules, AVisitKeepsTheFeaturesMessagesAwayForThreeDays) {
    const auto validator = make<IPMContentPreDisplayFeatureVisitValidator>(*host_, Feature::vpn);
    // No value stands for a feature that was never visited. The limit itself still blocks: 259200
    // seconds ago is refused, and 259201 passes.
    const std::pair<std::optional<TimeInterval>, bool> cases[] = {
        {std::nullopt, true}, {threeDays + 1, true}, {threeDays, false}, {threeDays - 1, false}, {60, false},
    };
    for (const auto& [ago, passes] : cases) {
        SCOPED_TRACE(ago.value_or(-1));
        visited(Feature::vpn, ago);
        EXPECT_EQ(validator->isValid(*message_, *logger_), passes);
        // Taking the lines also empties the log, otherwise the count would grow with each refusal.
        // A message that passes leaves no line.
        EXPECT_EQ(takeLogLines().size(), passes ? 0u : 1u);
    }

    // The expected text contains the moment of the visit in UTC, one day before the fixture's
    // clock, so it depends on that clock standing still.
    visited(Feature::vpn, 86400);
    validator->isValid(*message_, *logger_);
    EXPECT_THAT(takeLogLines(), ElementsAre("isValid(content:with:): Feature vpn last visited 2026-03-15 09:30:00 "
                                            "+0000. Blocking IPM content"));

    // Another feature's visit doesn't count, and neither does the message's own placement or category.
    visited(Feature::vpn, std::nullopt);
    visited(Feature::firewall, 60);
    EXPECT_TRUE(validator->isValid(*sampleMessages::firewallTip(), *logger_));
}

TEST_F(DisplayRules, ADashboardMessageNeedsAPictureThatTheProductHas) {
    const auto validator = make<IPMContentPreDisplayDashboardVisualValidator>();
    // Each case holds placement, illustration name and expected warning, with a null warning
    // meaning that the message passes. Extra hyphens are harmless, so "-promo-vpn-" counts as
    // promo and vpn, but a missing or additional word is not. Messages for other placements than
    // the dashboard need no known picture.
    const std::tuple<IPMContentPlacement, std::optional<std::string>, const char*> cases[] = {
        {IPMContentPlacement::dashboard, "promo-shield", nullptr},
        {IPMContentPlacement::dashboard, "promo--shield", nullptr},
        {IPMContentPlacement::dashboard, "-promo-vpn-", nullptr},
        {IPMContentPlacement::messages, std::nullopt, nullptr},
        {IPMContentPlacement::messages, "nothing-known", nullptr},
        {IPMContentPlacement::dashboard, std::nullopt,
         "isValid(content:with:): Dashboard content is missing illustration"},
        {IPMContentPlacement::dashboard, "shield", "isValid(content:with:): Illustration shield not present in app"},
        {IPMContentPlacement::dashboard, "big-promo-shield",
         "isValid(content:with:): Illustration big-promo-shield not present in app"},
        {IPMContentPlacement::dashboard, "promo-snowman",
         "isValid(content:with:): Illustration promo-snowman not present in app"},
    };
    for (const auto& [placement, name, warning] : cases) {
        SCOPED_TRACE(name.value_or("none"));
        const auto message =
            make<SampleMessage>(SampleMessage::Content{.placement = placement, .illustrationName = name});
        // The rule's answer and its warning go together: a refusal logs exactly one line, an
        // acceptance none.
        EXPECT_EQ(validator->isValid(*message, *logger_), warning == nullptr);
        if (warning)
            EXPECT_THAT(takeLogLines(), ElementsAre(warning));
        else
            EXPECT_THAT(takeLogLines(), IsEmpty());
    }
}

TEST_F(DisplayRules, AMessageOfAFeatureVisitedYesterdayIsWithdrawnBeforeItIsShown) {
    visited(Feature::vpn, 86400);
    // Construction alone checks the visits, so the message is withdrawn without any event or new
    // visit.
    const auto validator = makeValidator(Feature::vpn);
    EXPECT_EQ(operator_->invalidations, 1);
    EXPECT_THAT(dashboardMessages(), IsEmpty());
    EXPECT_THAT(takeLogLines(), ElementsAre("checkValidity(): Feature vpn last visited 2026-03-15 09:30:00 +0000. "
                                            "Blocking IPM content"));
    // Asking again gives the same answer, as the visit is still only a day old.
    EXPECT_FALSE(validator->checkValidity());
}

TEST_F(DisplayRules, AVisitWhileTheMessageIsOnShowWithdrawsItAtOnce) {
    // One second past the limit, so the validator starts with a message that may stay.
    visited(Feature::vpn, threeDays + 1);
    const auto validator = makeValidator(Feature::vpn);
    // A visit to another feature reaches the host as well but must leave this message in place.
    visited(Feature::firewall, 0);
    EXPECT_EQ(operator_->invalidations, 0);
    EXPECT_THAT(dashboardMessages(), ElementsAre("vpn-reminder"));

    // The host tells of the visit on a thread of its own.
    std::thread([&] { host_->sampleFeatures().visits().recordVisit(Feature::vpn); }).join();
    // The test waits for the thread and for nothing else, so the withdrawal has to be complete
    // when recordVisit returns.
    EXPECT_EQ(operator_->invalidations, 1);
    EXPECT_THAT(dashboardMessages(), IsEmpty());
}

// Runs all eight pairs of feature and event, since withdrawal after a user's action must not
// depend on whether a feature is set.
TEST_F(DisplayRules, EveryEventIsPassedOnAndTheUsersActionsWithdrawTheMessage) {
    for (const std::optional<Feature> feature : {std::optional(Feature::vpn), std::optional<Feature>()}) {
        for (const auto& [event, withdraws] : {std::pair{EventTypes::shown, false},
                                               {EventTypes::closed, false},
                                               {EventTypes::primaryAction, true},
                                               {EventTypes::secondaryAction, true}}) {
            operator_ = make<gallery::RecordingOperator>();
            // Starts at -1 so that an event that isn't passed on fails the check for 0 below.
            int invalidationsBeforeEvent = -1;
            // Notes the count at the moment the event arrives. A 0 for the two actions shows that
            // the operator hears of the event first and of the invalidation after it.
            operator_->onEvent = [&](EventTypes) { invalidationsBeforeEvent = operator_->invalidations; };
            const auto validator = makeValidator(feature);
            validator->eventDidOccur(event);
            EXPECT_THAT(operator_->events, ElementsAre(event));
            EXPECT_EQ(invalidationsBeforeEvent, 0);
            EXPECT_EQ(operator_->invalidations, withdraws ? 1 : 0);
            EXPECT_EQ(dashboardMessages().empty(), withdraws);
            // The shown and closed events leave the message stored, and the next round inserts it
            // again, so each round needs an empty storage.
            storage_ = make<IPMDisplayableContentStorage>();
        }
    }
}

TEST_F(DisplayRules, AFactoryWithoutAFeatureMakesValidatorsThatIgnoreVisits) {
    visited(Feature::vpn, 60);
    // Inserted once for both rounds. The first round's action already withdraws the message, so
    // the second shows that the operator is told even when the storage no longer has it.
    storage_->impl(IPMContentPlacement::dashboard).insert(nullptr, message_);
    for (const auto& [feature, invalidations] : {std::pair{std::optional<Feature>(), 0}, {Feature::vpn, 1}}) {
        operator_ = make<gallery::RecordingOperator>();
        const auto factory = make<IPMContentGeneralPostDisplayValidatorFactory>(feature);
        const Ref<MetadataOperating> validator =
            factory->createValidator(message_, host_, storage_, operator_, host_->logger());
        EXPECT_EQ(operator_->invalidations, invalidations);
        validator->eventDidOccur(EventTypes::secondaryAction);
        // The action adds one to whatever creation caused: 0 becomes 1 without a feature, and 1
        // becomes 2 with vpn, whose recent visit had already invalidated the message.
        EXPECT_EQ(operator_->invalidations, invalidations + 1);
    }
}

TEST_F(DisplayRules, AValidatorThatIsGoneNoLongerWatchesTheVisits) {
    // The result is dropped at once, which ends the validator. If watching the visits kept it
    // alive, the visit on the next line would count as an invalidation.
    makeValidator(Feature::vpn);
    visited(Feature::vpn, 0);
    EXPECT_EQ(operator_->invalidations, 0);
}

} // namespace
} // namespace orvane
