#pragma once

#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/host/SampleMessageProvider.h"
#include "examples/gallery/samples/host/SampleOnboarding.h"

namespace orvane::gallery {

/// A sample host that also has the permission wizard and in-product messages, as the statuses of protection
/// components need them.
class SampleProtectionHost final : public SampleHost {
public:
    SampleMessageProvider& messages() { return *messages_; }
    SampleOnboarding& wizard() { return *onboarding_; }

    Ref<IPMProviderProtocol> ipm() override { return messages_; }
    Ref<Onboarding> onboarding() override { return onboarding_; }

private:
    Ref<SampleMessageProvider> messages_ = make<SampleMessageProvider>();
    Ref<SampleOnboarding> onboarding_ = make<SampleOnboarding>();
};

} // namespace orvane::gallery
