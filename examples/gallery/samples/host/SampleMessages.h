#pragma once

#include "host/Halvex/ipm/MetadataOperating.h"
#include "host/Halvex/ipm/MetadataProtocol.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace orvane::gallery {

/// A message as the sample's message framework has it.
class SampleMessage final : public Object, public MetadataProtocol {
public:
    struct Content {
        std::string identifier;
        IPMContent::Categories category = IPMContent::Categories::featureTip;
        IPMContentPlacement placement = IPMContentPlacement::dashboard;
        std::string title;
        IPMTitleHighlight titleHighlight = IPMTitleHighlight::positive;
        std::string subtitle;
        IPMCallToAction callToAction;
        bool showsSecondaryButton = false;
        std::optional<std::string> illustrationName;
    };

    explicit SampleMessage(Content content) : content_(std::move(content)) {}

    const Content& content() const { return content_; }

    std::string identifier() const override { return content_.identifier; }
    IPMContent::Categories category() const override { return content_.category; }
    IPMContentPlacement placement() const override { return content_.placement; }
    std::string title() const override { return content_.title; }
    IPMTitleHighlight titleHighlight() const override { return content_.titleHighlight; }
    std::string subtitle() const override { return content_.subtitle; }
    IPMCallToAction callToAction() const override { return content_.callToAction; }
    bool showsSecondaryButton() const override { return content_.showsSecondaryButton; }
    std::optional<std::string> illustrationName() const override { return content_.illustrationName; }

private:
    Content content_;
};

/// The sample framework's operator of a message: it notes what it is told.
class RecordingOperator final : public Object, public MetadataOperating {
public:
    std::vector<EventTypes> events;
    int invalidations = 0;
    /// Runs after each event has been noted.
    std::function<void(EventTypes)> onEvent;

    void eventDidOccur(EventTypes event) override;
    void invalidate() override { ++invalidations; }
};

/// Believable messages of the sample product.
namespace sampleMessages {

/// Goes to the firewall's settings, with "Not now".
Ref<SampleMessage> firewallTip();
/// Opens the interstitial offer.
Ref<SampleMessage> upgradeOffer();
/// Goes to the VPN, for a message tied to that feature.
Ref<SampleMessage> vpnReminder();
/// For the messages placement, without a picture.
Ref<SampleMessage> inboxNews();
/// Its picture is not one of the product's.
Ref<SampleMessage> unknownPicture();
/// Without a picture at all.
Ref<SampleMessage> withoutPicture();

} // namespace sampleMessages

} // namespace orvane::gallery
