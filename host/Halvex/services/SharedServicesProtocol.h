#pragma once

#include "platform/core/Ref.h"

namespace orvane {

class ApplicationStatusProviding;
class CustomURLWatching;
class LoginCoordinator;
class IPMProviderProtocol;
class Onboarding;
class ProductFeaturesRegistrator;
class ReportSink;

/// The way to the host's services. Each is optional, so a host overrides those that it has.
///
/// A service is only declared here: include its own header to use it.
class SharedServicesProtocol {
public:
    virtual ~SharedServicesProtocol() = default;

    virtual Ref<ReportSink> reportSink() { return nullptr; }
    virtual Ref<ApplicationStatusProviding> appStatus() { return nullptr; }
    /// The source of in-product messages.
    virtual Ref<IPMProviderProtocol> ipm() { return nullptr; }
    /// The permission wizard.
    virtual Ref<Onboarding> onboarding() { return nullptr; }
    virtual Ref<ProductFeaturesRegistrator> features() { return nullptr; }
    /// Where the application hears of the addresses of its own scheme.
    virtual Ref<CustomURLWatching> customURLWatcher() { return nullptr; }
    /// A coordinator for one sign-in to the user's account.
    virtual Ref<LoginCoordinator> makeLoginCoordinator() { return nullptr; }
};

} // namespace orvane
