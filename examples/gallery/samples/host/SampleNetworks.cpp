/*
 * Simulates saving trust changes: setTrusted notes the call and starts a timer, and when that
 * fires the change is merged into the observable list and the promise settles. The list is
 * published before the promise is settled, so whoever waits on the promise already finds the new
 * list.
 */
#include "examples/gallery/samples/host/SampleNetworks.h"

#include "examples/gallery/samples/host/SampleOutsideText.h"

#include <algorithm>

namespace orvane::gallery {

SampleNetworkManager::SampleNetworkManager(HXNetworks networks)
    : networks_(make<Observable<HXNetworks>>(std::move(networks))) {}

Ref<SampleNetworkManager> SampleNetworkManager::believable() {
    const auto network = [](const char* identifier, const char* name, bool trusted) -> Ref<HXNetworkProtocol> {
        // Only the name can turn into a hostile variant; the identifier stays as written.
        return make<SampleNetwork>(identifier, fromOutside(name), trusted);
    };
    return make<SampleNetworkManager>(HXNetworks{
        network("a4:2b:b0:11:9c:01", "Home-5G", true),
        network("f0:9f:c2:7d:33:10", "Office Guest", true),
        network("3c:84:6a:02:e1:7f", "Bakery on Elm Street", false),
        network("90:72:40:aa:10:0c", "Grandma’s Wi-Fi", true),
        network("d8:07:b6:5e:41:22", "Coworking Loft – 2nd floor", true),
        network("70:4f:57:c1:08:99", "Airport Free WiFi", false),
    });
}

Ref<Promise<>> SampleNetworkManager::setTrusted(bool trusted, const HXNetworks& networks) {
    std::vector<std::string> identifiers;
    for (const auto& network : networks)
        identifiers.push_back(network->identifier());
    calls.emplace_back(trusted, identifiers);

    auto promise = make<Promise<>>();
    // Read at the time of the call, so changing `outcome` while a change is pending affects later
    // calls only.
    const SampleOutcome answer = outcome;
    // Each call gets a timer of its own, so a second change made within the delay doesn't replace
    // the first.
    pending_.push_back(NSTimer::scheduled(
        answer == SampleOutcome::beSlow ? slowDelay : delay, weakly(this, [this, promise, answer, trusted, networks] {
            if (answer == SampleOutcome::fail) {
                // The list is published again as it was.
                publish(networks_->value());
                promise->reject(NSError::withDescription("sample.networks", 1, "The list could not be saved."));
                return;
            }
            apply(trusted, networks);
            promise->fulfill();
        })));
    return promise;
}

void SampleNetworkManager::apply(bool trusted, const HXNetworks& networks) {
    // Taken when the timer fires, not when the call was made, so overlapping changes build on each
    // other.
    HXNetworks list = networks_->value();
    for (const auto& changed : networks) {
        const auto known =
            std::ranges::find_if(list, [&](const auto& network) { return isSameNetwork(*network, *changed); });
        const Ref<HXNetworkProtocol> updated = make<SampleNetwork>(changed->identifier(), changed->name(), trusted);
        // A known network is replaced in its place, which keeps the order of the list. An unknown
        // one is appended if it is to be trusted and otherwise left out.
        if (known != list.end())
            *known = updated;
        else if (trusted)
            list.push_back(updated);
    }
    publish(std::move(list));
}

} // namespace orvane::gallery
