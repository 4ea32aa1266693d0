/*
 * Drives the dashboard displayer as the message framework does: a pass begins for a placement,
 * messages are validated and processed, and the pass ends. The tests read the displayer's storage
 * in between to see when messages appear, which ones a new pass replaces and how a feature visit
 * removes them outside a pass. Rules given to the displayer decide before display, while the
 * post-display factory supplies what watches a message afterwards.
 */
#include "MessageFixture.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentGeneralPostDisplayValidatorFactory.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayDashboardVisualValidator.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayFeatureVisitValidator.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentStatusInfo.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMDashboardContentValidator.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using gallery::SampleMessage;
using testing::ElementsAre;
using testing::IsEmpty;
using enum IPMContent::Categories;
namespace sampleMessages = gallery::sampleMessages;

/// Says what it was told to, and counts how often it was asked.
class FixedRule final : public Object, public PreDisplayValidator {
public:
    // The answer is public and may be changed while a displayer holds the rule, which lets one
    // displayer be tested with both outcomes.
    explicit FixedRule(bool answer) : answer(answer) {}

    bool answer;
    int asked = 0;

    bool isValid(const MetadataProtocol&, IPMLogger&) override {
        ++asked;
        return answer;
    }
};

class DashboardMessages : public MessageFixture {
protected:
    // Without a feature the post-display validators ignore visits, so messages go through clicks
    // or a new pass. The rules are asked in the order given here.
    Ref<IPMDashboardContentValidator> makeDisplayer(std::vector<Ref<PreDisplayValidator>> rules,
                                                    std::optional<Feature> feature = std::nullopt) {
        return make<IPMDashboardContentValidator>(
            host_, host_, host_->logger(),
            IPMDashboardContentValidator::Settings{
                .categories = {featureTip, upgradeOffer, usageTip, productNews},
                .preDisplayValidators = std::move(rules),
                .postDisplayValidatorFactory = make<IPMContentGeneralPostDisplayValidatorFactory>(feature),
            });
    }

    /// One pass of the message framework over the dashboard, with those messages that pass.
    void pass(IPMDashboardContentValidator& displayer, IPMContentPlacement placement,
              const std::vector<Ref<SampleMessage>>& messages) {
        displayer.processingWillBegin(placement);
        for (const auto& message : messages) {
            // validate() has three outcomes: no value for a category that isn't the displayer's,
            // false for a refused message and true for an accepted one. The first two are treated
            // alike here, and the message is left out.
            if (displayer.validate(*message).value_or(false))
                displayer.process(message, make<gallery::RecordingOperator>());
        }
        displayer.processingDidEnd(placement);
    }

    // Lists the identifiers in storage order and checks on the way that each entry carries a
    // status. EXPECT is used because gtest's ASSERT macros can't return from a function that
    // yields a value.
    static std::vector<std::string> shown(IPMDisplayableContentStoring& storage, IPMContentPlacement placement) {
        std::vector<std::string> identifiers;
        for (const auto& entry : storage.impl(placement).contents()) {
            EXPECT_NE(dynamic_cast<IPMContentStatusInfo*>(entry.context.get()), nullptr);
            identifiers.push_back(entry.content->identifier());
        }
        return identifiers;
    }
};

TEST_F(DashboardMessages, OnlyItsOwnDashboardMessagesThatPassEveryRuleAreValid) {
    const auto yes = make<FixedRule>(true), no = make<FixedRule>(false), unasked = make<FixedRule>(true);
    const auto displayer = makeDisplayer({yes, no, unasked});
    // The category referral is missing from the list in makeDisplayer, which is what makes this
    // message strange to the displayer.
    const auto strange = make<SampleMessage>(SampleMessage::Content{.identifier = "strange", .category = referral});

    EXPECT_EQ(displayer->validate(*strange), std::nullopt);
    EXPECT_FALSE(displayer->process(strange, operator_));
    // False and not empty: the category is known, but the message isn't for the dashboard. This is
    // settled before any rule is asked, hence the sum of 0 below.
    EXPECT_EQ(displayer->validate(*sampleMessages::inboxNews()), false);
    EXPECT_EQ(yes->asked + no->asked, 0);

    // The rules stop at the first refusal: yes is asked, no refuses, and the third isn't reached.
    // Once no agrees, the same displayer gets as far as the third rule.
    EXPECT_EQ(displayer->validate(*sampleMessages::firewallTip()), false);
    EXPECT_EQ(yes->asked, 1);
    EXPECT_EQ(no->asked, 1);
    EXPECT_EQ(unasked->asked, 0);
    no->answer = true;
    EXPECT_EQ(displayer->validate(*sampleMessages::firewallTip()), true);
    EXPECT_EQ(unasked->asked, 1);

    // With no rules there is nothing to refuse the message.
    EXPECT_EQ(makeDisplayer({})->validate(*sampleMessages::firewallTip()), true);
}

TEST_F(DashboardMessages, EachPassPublishesItsMessagesForItsPlacementWhenItEnds) {
    const auto displayer = makeDisplayer({make<IPMContentPreDisplayDashboardVisualValidator>()});
    auto& storage = displayer->storage();

    displayer->processingWillBegin(IPMContentPlacement::dashboard);
    EXPECT_TRUE(displayer->process(sampleMessages::firewallTip(), operator_));
    // Accepted by process(), yet published for neither placement when this dashboard pass ends,
    // because the message belongs to another placement.
    EXPECT_TRUE(displayer->process(sampleMessages::inboxNews(), operator_));
    // Messages are collected during a pass and stay out of the storage until it ends, so observers
    // don't see a half-filled list.
    EXPECT_THAT(shown(storage, IPMContentPlacement::dashboard), IsEmpty());
    displayer->processingDidEnd(IPMContentPlacement::dashboard);
    EXPECT_THAT(shown(storage, IPMContentPlacement::dashboard), ElementsAre("firewall-tip"));
    EXPECT_THAT(shown(storage, IPMContentPlacement::messages), IsEmpty());

    displayer->processingWillBegin(IPMContentPlacement::messages);
    displayer->process(sampleMessages::inboxNews(), operator_);
    displayer->processingDidEnd(IPMContentPlacement::messages);
    EXPECT_THAT(shown(storage, IPMContentPlacement::messages), ElementsAre("inbox-news"));
    // A pass replaces the contents of its own placement and leaves the other's alone.
    EXPECT_THAT(shown(storage, IPMContentPlacement::dashboard), ElementsAre("firewall-tip"));

    // The new pass doesn't repeat firewall-tip, so that message goes. The one with the unknown
    // picture is refused by the visual rule, and the remaining two keep their order.
    pass(*displayer, IPMContentPlacement::dashboard,
         {sampleMessages::upgradeOffer(), sampleMessages::unknownPicture(), sampleMessages::vpnReminder()});
    EXPECT_THAT(shown(storage, IPMContentPlacement::dashboard), ElementsAre("upgrade-offer", "vpn-reminder"));
    EXPECT_THAT(shown(storage, IPMContentPlacement::messages), ElementsAre("inbox-news"));
}

TEST_F(DashboardMessages, AMessageThatItsRulesWithdrawGoesWithoutWaitingForAPass) {
    // The same feature is given to the rule before display and to the validator after it. The
    // first keeps messages out of a pass, the second withdraws them later.
    const auto displayer =
        makeDisplayer({make<IPMContentPreDisplayFeatureVisitValidator>(*host_, Feature::vpn)}, Feature::vpn);
    visited(Feature::vpn, 3600);
    pass(*displayer, IPMContentPlacement::dashboard, {sampleMessages::vpnReminder(), sampleMessages::firewallTip()});
    EXPECT_THAT(shown(displayer->storage(), IPMContentPlacement::dashboard), IsEmpty());
    // One line per message, both from the rule before display. The firewall tip is blocked too,
    // since the rule goes by its own feature and not by the message.
    EXPECT_THAT(takeLogLines(), ElementsAre(testing::StartsWith("isValid(content:with:): Feature vpn last visited"),
                                            testing::StartsWith("isValid(content:with:): Feature vpn last visited")));

    // The visit is now 3600 + 259200 = 262800 seconds old, past the limit of 259200, so both
    // messages pass.
    advance(259200);
    pass(*displayer, IPMContentPlacement::dashboard, {sampleMessages::vpnReminder(), sampleMessages::firewallTip()});
    EXPECT_THAT(shown(displayer->storage(), IPMContentPlacement::dashboard),
                ElementsAre("vpn-reminder", "firewall-tip"));
    // No pass follows this visit; the validators of both messages empty the storage by themselves.
    host_->sampleFeatures().visits().recordVisit(Feature::vpn);
    EXPECT_THAT(shown(displayer->storage(), IPMContentPlacement::dashboard), IsEmpty());
}

} // namespace
} // namespace orvane
