/*
 * Offers a fixed list of sample messages to two validators and shows a card for each entry that
 * their dashboard storages then hold. The cards aren't added by the pass itself: runPasses fills
 * the storages, a storage reports a change, and showCards rebuilds the whole column from both. The
 * host collects what the rules log, and runPasses turns those lines into the list of withheld
 * messages. The column and the observers must therefore exist before the first pass runs.
 */
#include "Orvane/dashboard/cards/ORVKqDashboardCardView.h"
#include "examples/gallery/pages/dashboard/CardStage.h"
#include "examples/gallery/pages/dashboard/DashboardMessageRules.h"
#include "examples/gallery/samples/host/RecordingNavigator.h"
#include "examples/gallery/samples/host/SampleMessages.h"
#include "examples/gallery/samples/host/SampleMessagingHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/features/ProductFeatureStatusInfo.h"

namespace orvane::gallery {
namespace {

using Feature = ProductFeatureIdentifiers;

/// The dashboard of the sample product with the messages that pass their rules. A message goes as soon as its
/// card is clicked, or its feature visited.
/// What the dashboard's rules logged of a message they withheld, as the person trying the page would put it.
std::string reasonWithheld(const std::string& logged) {
    // The end of the line alone decides these two cases, whatever stands before it.
    if (logged.ends_with("not present in app"))
        return "A winter offer, whose picture the app doesn't have.";
    if (logged.ends_with("missing illustration"))
        return "A lesson on phishing, without a picture.";
    // Keeps what follows the first “: ”, so “rule: seen today” becomes “seen today”. Lines that
    // reach this point must contain that separator.
    return logged.substr(logged.find(": ") + 2);
}

class MessageCardsPage final : public CataloguePage {
public:
    MessageCardsPage()
        : CataloguePage("Dashboard messages",
                        "The messages of the sample provider that pass the dashboard's rules, as cards. A click or a "
                        "visit to the message's feature withdraws a card at once; a new pass brings back what passes "
                        "again.") {}

    CGSize screenshotSize() override {
        const CGSize size = CataloguePage::screenshotSize();
        return {std::max(size.width, 1240.0), size.height};
    }

private:
    void viewDidLoad() override {
        // The page owns the host, so a handler holding the page strongly would keep both alive.
        // The weak wrapper avoids that cycle here and in the handlers below.
        host_->sampleFeatures().setOnNavigation(
            weakly(this, [this](const std::string& route) { outcome_->setStringValue("Went to " + route); }));
        host_->messages().onDisplay = weakly(this, [this](const SampleMessageProvider::MessageRequest& request) {
            outcome_->setStringValue("Showed the interstitial offer (" + request.parameterList() + ")");
        });

        const auto runPass = button("Run a pass", "runPass", [this] { runPasses(); });
        // Records the visit and leaves the cards alone: a message withdrawn because of it reaches
        // the column through the storage observers below.
        const auto visitVPN =
            button("Open the VPN", "visitVPN", [this] { host_->sampleFeatures().visits().recordVisit(Feature::vpn); });
        // Forgetting starts no pass, so a message that passes again needs “Run a pass” before its
        // card can return.
        const auto forget = button("Forget visits", "forgetVisits", [this] {
            host_->sampleFeatures().visits().setLastVisit(Feature::vpn, std::nullopt);
        });
        addSection("Controls", column({row({runPass, visitVPN, forget}, 12), outcome_, withheld_}, 12));

        // Created before the observers are attached and the first pass runs, because showCards
        // uses the column without a null check.
        cardsColumn_ = column({}, 24);
        addSection("On the dashboard", cardsColumn_, Sizing::fullWidth);

        // Observing starts before the first pass, so that the entries it stores are drawn. The
        // notification carries no data, which is why showCards reads both storages afresh.
        for (const auto& displayer : {general_, vpn_}) {
            subscriptions_.push_back(displayer->storage()
                                         .impl(IPMContentPlacement::dashboard)
                                         .changes()
                                         .observe(weakly(this, [this](const std::monostate&) { showCards(); })));
        }
        runPasses();
    }

    // Wraps an action without parameters in the callback that the button expects, dropping the
    // sender.
    Ref<BRXTextButton> button(std::string title, std::string identifier, std::function<void()> action) {
        return make<BRXTextButton>(BRXTextButton::Settings{
            .title = std::move(title),
            .style = BRXComponentType::Control::Style::secondary,
            .size = BRXComponentType::Control::Size::small,
            .accessibilityId = std::move(identifier),
            .action = [action = std::move(action)](auto&) { action(); },
        });
    }

    void runPasses() {
        // Cleared first, so that the reasons and their number belong to this pass alone.
        host_->logLines.clear();
        for (const auto& displayer : {general_, vpn_}) {
            // Each displayer gets its own begin and end around the whole list, and is offered
            // every message, whatever the other one decided.
            displayer->processingWillBegin(IPMContentPlacement::dashboard);
            for (const auto& message : messages_) {
                // A validation that yields no value counts as a refusal, just like false.
                if (displayer->validate(*message).value_or(false))
                    displayer->process(message, make<RecordingOperator>());
            }
            displayer->processingDidEnd(IPMContentPlacement::dashboard);
        }
        // The extra one is the “What's new” line, appended below without coming from the log. Two
        // logged lines thus give “3” and three bullets.
        std::string withheld = "Withheld in the last pass: " + std::to_string(host_->logLines.size() + 1);
        for (const auto& line : host_->logLines)
            withheld += "\n• " + reasonWithheld(line);
        withheld_->setStringValue(withheld +
                                  "\n• “What's new”, which goes to the list of messages rather than the dashboard.");
    }

    void showCards() {
        // Rebuilds from nothing instead of comparing: the old views leave the column before their
        // controllers are released.
        removeSubviews(*cardsColumn_);
        cards_.clear();
        for (const auto& displayer : {general_, vpn_}) {
            for (const auto& entry : displayer->storage().impl(IPMContentPlacement::dashboard).contents()) {
                // The cast to a reference throws std::bad_cast for a context of another type, so
                // what is stored for the dashboard must be a feature status.
                auto& status = dynamic_cast<ProductFeatureStatusInfo&>(*entry.context);
                const auto card = status.createController(ProductFeatureStatusInfoPlacement::dashboard,
                                                          SampleHost::context("dashboard"));
                // A status may have no controller for this placement. Its entry then gets no card
                // and doesn't count below either.
                if (!card)
                    continue;
                // The column receives the view only; this list is what keeps the controller.
                cards_.push_back(card);
                cardsColumn_->addArrangedSubview(stage(*card));
            }
        }
        // Tests the cards made, not the storage, so the note also appears when entries exist but
        // none gave a controller.
        if (cards_.empty())
            cardsColumn_->addArrangedSubview(note("No messages for the dashboard. Run a pass to bring them back."));
    }

    static Ref<NSView> stage(NSViewController& card) {
        // The result is used unchecked: the controllers made for the dashboard must have this kind
        // of view.
        const auto view = card.view().as<ORVKqDashboardCardView>();
        view->primaryButton()->setAccessibilityIdentifier("primary");
        view->secondaryButton()->setAccessibilityIdentifier("notNow");
        return cardStage(view, 960);
    }

    // Must stay above the two validators: members are initialised in the order of declaration, and
    // both are built from the host.
    Ref<SampleMessagingHost> host_ = make<SampleMessagingHost>();
    /// Registered for as long as the page lives.
    [[maybe_unused]] Ref<RecordingNavigator> navigator_ = make<RecordingNavigator>("gallery.dashboard");
    std::vector<Ref<SampleMessage>> messages_ = {
        sampleMessages::firewallTip(), sampleMessages::upgradeOffer(),   sampleMessages::vpnReminder(),
        sampleMessages::inboxNews(),   sampleMessages::unknownPicture(), sampleMessages::withoutPicture(),
    };
    Ref<IPMDashboardContentValidator> general_ = dashboardMessageRules::general(host_);
    Ref<IPMDashboardContentValidator> vpn_ = dashboardMessageRules::vpn(host_);
    Ref<NSTextField> outcome_ = note("Click a card's button, or open the VPN.");
    Ref<NSTextField> withheld_ = note("");
    // Null until viewDidLoad creates it.
    Ref<NSStackView> cardsColumn_;
    std::vector<Ref<NSViewController>> cards_;
    // Declared last and so destroyed first, which ends the observing before the cards, the column
    // and the validators go.
    std::vector<Disposable> subscriptions_;
};

const PageRegistration<MessageCardsPage> registration("dashboard/message-cards");

} // namespace
} // namespace orvane::gallery
