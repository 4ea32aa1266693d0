/*
 * Supplies ready-made messages for in-product message views, and an operator that keeps the events
 * it is told of. Each function makes a new message at every call, so callers don't share one. The
 * messages differ in highlight, action, placement, secondary button and picture, and a field that
 * is left out keeps the default of `Content`.
 */
#include "examples/gallery/samples/host/SampleMessages.h"

#include "platform/core/Weak.h"

namespace orvane::gallery {

// The event is stored first, so a callback that looks at `events` finds it there as the last
// entry.
void RecordingOperator::eventDidOccur(EventTypes event) {
    events.push_back(event);
    invokeCallback(*this, onEvent, event);
}

namespace sampleMessages {

using IPMContent::Categories;

// The target has the form that `SampleFeature::handleNavigation` checks, a feature's text form, a
// full stop and the rest. Another form would be turned down there.
Ref<SampleMessage> firewallTip() {
    return make<SampleMessage>(SampleMessage::Content{
        .identifier = "firewall-tip",
        .category = Categories::featureTip,
        .title = "Keep intruders [h]out of your network[/h]",
        .titleHighlight = IPMTitleHighlight::positive,
        .subtitle = "The firewall watches every connection to this computer. Turn on the strict mode for public "
                    "Wi-Fi, where others can see your traffic.",
        .callToAction = {.title = "Open firewall",
                         .action = "navigate",
                         .parameters = {{"target", "firewall.settings"}}},
        .showsSecondaryButton = true,
        .illustrationName = "promo-shield",
    });
}

// Its action carries two parameters and no "target", unlike the messages that navigate.
Ref<SampleMessage> upgradeOffer() {
    return make<SampleMessage>(SampleMessage::Content{
        .identifier = "upgrade-offer",
        .category = Categories::upgradeOffer,
        .title = "Your protection is [h]only half on[/h]",
        .titleHighlight = IPMTitleHighlight::negative,
        .subtitle = "Web shield and ransomware protection come with the full plan. Try them free for 30 days.",
        .callToAction = {.title = "See the offer",
                         .action = "interstitial",
                         .parameters = {{"campaign", "upgrade-spring"}, {"plan", "full"}}},
        .illustrationName = "promo-performance",
    });
}

Ref<SampleMessage> vpnReminder() {
    return make<SampleMessage>(SampleMessage::Content{
        .identifier = "vpn-reminder",
        .category = Categories::usageTip,
        .title = "Browse [h]privately[/h] on any network",
        .titleHighlight = IPMTitleHighlight::neutral,
        .subtitle = "Connect to the VPN before you join a network you don't know, such as one in a café or hotel.",
        .callToAction = {.title = "Connect", .action = "navigate", .parameters = {{"target", "vpn.connect"}}},
        .showsSecondaryButton = true,
        .illustrationName = "promo-vpn",
    });
}

// The one message here that sets a placement. Its call to action has a title but neither action
// nor parameters.
Ref<SampleMessage> inboxNews() {
    return make<SampleMessage>(SampleMessage::Content{
        .identifier = "inbox-news",
        .category = Categories::productNews,
        .placement = IPMContentPlacement::messages,
        .title = "What's new in version 24.3",
        .subtitle = "Faster scans and a quieter firewall.",
        .callToAction = {.title = "Read more"},
    });
}

// Names a picture that the product is meant to lack. Adding one called "promo-snowman" would make
// this an ordinary message and leave the case of a missing picture without a sample.
Ref<SampleMessage> unknownPicture() {
    return make<SampleMessage>(SampleMessage::Content{
        .identifier = "unknown-picture",
        .category = Categories::seasonalOffer,
        .title = "A [h]winter[/h] offer",
        .subtitle = "Its picture is not in the product.",
        .callToAction = {.title = "Buy now"},
        .illustrationName = "promo-snowman",
    });
}

// Leaves the picture name out altogether, a different case from a name that leads to no picture.
Ref<SampleMessage> withoutPicture() {
    return make<SampleMessage>(SampleMessage::Content{
        .identifier = "without-picture",
        .category = Categories::education,
        .title = "Learn about [h]phishing[/h]",
        .subtitle = "It has no picture.",
        .callToAction = {.title = "Start"},
    });
}

} // namespace sampleMessages
} // namespace orvane::gallery
