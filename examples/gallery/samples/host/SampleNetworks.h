#pragma once

#include "host/Halvex/networks/HXNetworkManagerProtocol.h"
#include "host/Halvex/networks/HXNetworkTrackerProtocol.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {

/// A made-up Wi-Fi network.
class SampleNetwork final : public Object, public HXNetworkProtocol {
public:
    SampleNetwork(std::string identifier, std::string name, bool isTrusted)
        : identifier_(std::move(identifier)), name_(std::move(name)), isTrusted_(isTrusted) {}

    std::string identifier() const override { return identifier_; }
    std::string name() const override { return name_; }
    bool isTrusted() const override { return isTrusted_; }

    /// The same network, trusted or not.
    Ref<SampleNetwork> withTrust(bool isTrusted) const { return make<SampleNetwork>(identifier_, name_, isTrusted); }

private:
    std::string identifier_, name_;
    bool isTrusted_;
};

/// How the samples answer: at once, after a long wait, or with an error.
enum class SampleOutcome { succeed, beSlow, fail };

/// Keeps a list of networks in memory. Each change takes a moment, as a real one would.
class SampleNetworkManager final : public Object, public HXNetworkManagerProtocol {
public:
    /// Seconds that a change takes, and that a slow one takes.
    static constexpr TimeInterval delay = 0.6, slowDelay = 4;

    explicit SampleNetworkManager(HXNetworks networks = {});

    /// A café, an office, home and so on, some of them trusted.
    static Ref<SampleNetworkManager> believable();

    SampleOutcome outcome = SampleOutcome::succeed;
    /// Every call, in order: whether it trusted, and the identifiers it was given.
    std::vector<std::pair<bool, std::vector<std::string>>> calls;

    Ref<RxObservable<HXNetworks>> networks() const override { return networks_; }
    void publish(HXNetworks networks) { networks_->assign(std::move(networks)); }
    Ref<Promise<>> setTrusted(bool trusted, const HXNetworks& networks) override;

private:
    void apply(bool trusted, const HXNetworks& networks);

    Ref<Observable<HXNetworks>> networks_;
    std::vector<Ref<NSTimer>> pending_;
};

/// The networks that the computer is said to be connected to.
class SampleNetworkTracker final : public Object, public HXNetworkTrackerProtocol {
public:
    explicit SampleNetworkTracker(HXNetworks connected = {})
        : connected_(make<Observable<HXNetworks>>(std::move(connected))) {}

    Ref<RxObservable<HXNetworks>> connectedNetworks() const override { return connected_; }
    void connect(HXNetworks networks) { connected_->assign(std::move(networks)); }
    bool trustDisabled() const override { return isTrustDisabled; }

    bool isTrustDisabled = false;

private:
    Ref<Observable<HXNetworks>> connected_;
};

} // namespace orvane::gallery
