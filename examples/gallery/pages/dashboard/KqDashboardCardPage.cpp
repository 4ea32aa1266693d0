/*
 * Builds a catalogue page showing the same card view four times: three filled by setup() from a
 * message and one filled through the card's own labels, button and image view. Each card then goes
 * through addCard, which wires its buttons to a note placed under that card, so a click on one
 * card leaves the texts of the others alone. The registration object at the end enters the page
 * under its route name.
 */
#include "Orvane/dashboard/cards/ORVKqDashboardCardView.h"
#include "Orvane/foundation/images/ImageAssets.h"
#include "examples/gallery/pages/dashboard/CardStage.h"
#include "examples/gallery/samples/host/SampleMessages.h"
#include "examples/gallery/shell/CataloguePage.h"

namespace orvane::gallery {
namespace {

class KqDashboardCardPage final : public CataloguePage {
public:
    KqDashboardCardPage()
        : CataloguePage("Featured card", "The large card of the dashboard, filled from a message or by hand. Its "
                                         "text column takes 367 to 560 points beside the picture.") {}

    CGSize screenshotSize() override {
        const CGSize size = CataloguePage::screenshotSize();
        // A larger base width is kept: 1000 becomes 1240, while 1400 stays. The widest card here
        // takes 1074 points. The literal is a double, as std::max needs both arguments to have one
        // type.
        return {std::max(size.width, 1240.0), size.height};
    }

private:
    void viewDidLoad() override {
        const auto narrow = make<ORVKqDashboardCardView>();
        narrow->headerLabel()->setStringValue("SECURITY TIP");
        narrow->setup(*sampleMessages::firewallTip());
        addCard("Narrow, with “Not now”", narrow, 881);

        const auto wide = make<ORVKqDashboardCardView>();
        wide->headerLabel()->setStringValue("SPECIAL OFFER");
        wide->setup(*sampleMessages::upgradeOffer());
        addCard("Wide, one button", wide, 1074);

        const auto stacked = make<ORVKqDashboardCardView>();
        stacked->headerLabel()->setStringValue("REMINDER");
        // The long caption matters here: together with the secondary button it needs more width
        // than the card has beside its picture.
        stacked->setup(*make<SampleMessage>(SampleMessage::Content{
            .title = "Your subscription ends [h]in 3 days[/h]",
            .titleHighlight = IPMTitleHighlight::negative,
            .subtitle = "Renew now to keep real-time protection, the firewall and the VPN running without a gap.",
            .callToAction = {.title = "Renew my subscription for a year"},
            .showsSecondaryButton = true,
            .illustrationName = "promo-privacy",
        }));
        addCard("Buttons that don't fit side by side", stacked, 960);

        const auto byHand = make<ORVKqDashboardCardView>();
        byHand->headerLabel()->setStringValue("CLEANUP");
        byHand->setTitle("Free up [h]4.2 GB[/h] of space", UnderlineHighlight::neutral);
        byHand->subtitleField()->setStringValue("Old caches, logs and downloads that nothing uses any more.");
        byHand->primaryButton()->setTitle("Clean up");
        byHand->imageView()->setImage(illustrationImage("promo-cleanup"));
        addCard("Filled by hand", byHand, 960);
    }

    void addCard(std::string title, const Ref<ORVKqDashboardCardView>& card, CGFloat width) {
        // One note a card. The button actions capture the reference by value, so the note outlives
        // this call.
        const auto clicked = note("No button clicked yet");
        for (const auto& button : {card->primaryButton(), card->secondaryButton()}) {
            // The identifiers repeat on each card of the page, so a lookup has to start from a
            // particular card.
            button->setAccessibilityIdentifier(button == card->primaryButton() ? "primary" : "notNow");
            button->actionBlock = [clicked](BRXStatefulView& sender) {
                // The cast is unchecked and relies on the sender being the button that holds this
                // action. The title is read at the click, so a caption changed later is reported
                // as it then stands.
                clicked->setStringValue("Clicked “" + static_cast<BRXStackButton&>(sender).title() + "”");
            };
        }
        // The cast to int gives “881” in the heading, where std::to_string of the CGFloat would
        // give “881.000000”.
        addSection(std::move(title) + " (" + std::to_string(static_cast<int>(width)) + " points)",
                   column({cardStage(card, width), clicked}, 12), Sizing::fullWidth);
    }
};

const PageRegistration<KqDashboardCardPage> registration({.name = "dashboard/kq-card", .title = "Kq card"});

} // namespace
} // namespace orvane::gallery
