/*
 * Gives sample screens a route context, a key-value storage in memory and animation settings that
 * all hosts share.
 */
#include "examples/gallery/samples/host/SampleHost.h"

#include "host/Halvex/services/ORVAnimationSettings.h"

namespace orvane::gallery {
namespace {

struct AnimationSettings final : Object, ORVAnimationSettingsProviding {
    bool areEnabled = true;

    bool areAnimationsEnabled() const override { return areEnabled; }
};

} // namespace

SampleHost::SampleHost() {
    setAnimationsEnabled(true);
}

void SampleHost::setAnimationsEnabled(bool areEnabled) {
    // Made on the first call and changed in place by later ones. Because the constructor calls
    // this with true, making another host turns animations on again after a test has turned them
    // off.
    static auto& settings = makePermanent<AnimationSettings>();
    settings.areEnabled = areEnabled;
    ORVAnimationSettings::setShared(settings);
}

ViewControllerSetupContext SampleHost::context(const std::string& route) {
    return {.route = route, .routeInfo = {route}};
}

// A key that was never set gives an empty `any`, not an error.
std::any SampleHost::value(UserStorageKeys key) const {
    const auto entry = storage_.find(key.rawValue);
    return entry == storage_.end() ? std::any() : entry->second;
}

void SampleHost::setValue(UserStorageKeys key, std::any value) {
    storage_[std::string(key.rawValue)] = std::move(value);
}

} // namespace orvane::gallery
