#pragma once

#include "host/Halvex/ipm/IPMProviderProtocol.h"
#include "platform/core/runloop/NSTimer.h"
#include "platform/views/NSViewController.h"

#include <vector>

namespace orvane::gallery {

/// The sample's source of messages. Its banners load, fail or never arrive, after a delay, as `behaviour` says when
/// they are told to load.
class SampleMessageProvider final : public Object, public IPMProviderProtocol {
public:
    struct Behaviour {
        enum class Outcome { load, fail, stall };

        Outcome outcome = Outcome::load;
        TimeInterval delay = 0.3;
    };

    struct MessageRequest {
        HUBIPMElements element{};
        std::optional<IPMSessionContext> context;
        bool isDisplayed = false;

        /// The parameters of the context, as "key value, key value".
        std::string parameterList() const;
    };

    Behaviour behaviour;
    /// What was asked for, in order.
    std::vector<MessageRequest> messageRequests;
    std::vector<HUBIPMElements> loaderRequests;
    /// Runs when a requested message is displayed.
    std::function<void(const MessageRequest&)> onDisplay;

    Ref<IPMViewManaging> viewManager(HUBIPMElements element, const IPMViewManagerSettings& settings) override;
    Ref<IPMMessageRequest> message(HUBIPMElements element, std::optional<IPMSessionContext> context) override;
};

/// What a screen of the sample product shows where there is no message.
class SampleBannerPlaceholder final : public NSViewController {
protected:
    void loadView() override;
};

/// A banner of the sample product, 816 x 116, with a call to scan.
Ref<NSView> makeSampleBanner();

} // namespace orvane::gallery
