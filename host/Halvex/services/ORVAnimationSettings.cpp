/*
 * Keeps one provider for the whole process in a variable without a lock, hence the rule about the
 * main thread.
 */
#include "host/Halvex/services/ORVAnimationSettings.h"

namespace orvane {
namespace {

Ref<ORVAnimationSettingsProviding> sharedProvider;

} // namespace

Ref<ORVAnimationSettingsProviding> ORVAnimationSettings::shared() {
    return sharedProvider;
}

void ORVAnimationSettings::setShared(Ref<ORVAnimationSettingsProviding> provider) {
    sharedProvider = std::move(provider);
}

} // namespace orvane
