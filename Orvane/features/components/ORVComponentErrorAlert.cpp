/*
 * Describes a component error to the code that shows feature statuses and makes the controller for
 * it on request. The alert keeps the errors, onboardings and components it was built with, and
 * passes them to each controller it creates. The list of allowed placements is the gate:
 * `willCreateController` checks it, and `createController` asks the same question before it builds
 * anything. The identifier is put together from the printed errors and onboardings.
 */
#include "Orvane/features/components/ORVComponentErrorAlert.h"

#include "Orvane/features/components/ORVComponentErrorStatusController.h"
#include "platform/core/UnexpectedEnumerationValue.h"

#include <algorithm>

namespace orvane {
namespace {

// These words become part of the alert's identifier, so changing one changes the identifier. A new
// enumerator needs a case here, or it ends in the call after the switch.
std::string_view name(BRAPIShieldErrors error) {
    using enum BRAPIShieldErrors;
    switch (error) {
    case general: return "general";
    case driver: return "driver";
    case shieldFailedToStart: return "shieldFailedToStart";
    case shieldStoppedWorking: return "shieldStoppedWorking";
    }
    unexpectedEnumerationValue(error);
}

std::string_view name(BRAPIShieldOnboardings onboarding) {
    using enum BRAPIShieldOnboardings;
    switch (onboarding) {
    case kernelExtensionsBlocked: return "kernelExtensionsBlocked";
    case systemExtensionsBlocked: return "systemExtensionsBlocked";
    case shieldExtensionBlocked: return "shieldExtensionBlocked";
    case fullDiskAccessMissing: return "fullDiskAccessMissing";
    case certificatesMissing: return "certificatesMissing";
    }
    unexpectedEnumerationValue(onboarding);
}

/// As a list is printed: "[a, b]".
template <class Value>
std::string printed(const std::vector<Value>& values) {
    // The bracket alone has size 1, so the first value gets no comma and later ones do. An empty
    // list gives "[]".
    std::string text = "[";
    for (const Value value : values)
        text += (text.size() > 1 ? ", " : "") + std::string(name(value));
    return text + "]";
}

} // namespace

ORVComponentErrorAlert::ORVComponentErrorAlert(std::vector<BRAPIShieldErrors> errors,
                                               std::vector<BRAPIShieldOnboardings> onboardings,
                                               std::vector<Components> components,
                                               std::vector<ProductFeatureStatusInfoPlacement> placements,
                                               Ref<SharedServicesProtocol> services,
                                               Ref<DataStorageAccessProtocol> cache)
    : services_(std::move(services)), cache_(std::move(cache)), errors_(std::move(errors)),
      onboardings_(std::move(onboardings)), components_(std::move(components)),
      allowedPlacements_(std::move(placements)) {}

// The short form for a single component, allowed in the preview and detail placements only.
ORVComponentErrorAlert::ORVComponentErrorAlert(std::vector<BRAPIShieldErrors> errors,
                                               std::vector<BRAPIShieldOnboardings> onboardings, Components component,
                                               Ref<SharedServicesProtocol> services,
                                               Ref<DataStorageAccessProtocol> cache)
    : ORVComponentErrorAlert(std::move(errors), std::move(onboardings), std::vector{component},
                             {ProductFeatureStatusInfoPlacement::preview, ProductFeatureStatusInfoPlacement::detail},
                             std::move(services), std::move(cache)) {}

ProductFeatureStatusInfoIdentifier ORVComponentErrorAlert::identifier() const {
    // For the errors general and driver without onboardings this gives "componentError.[general,
    // driver].[]". The order of the lists counts, while components and placements do not: alerts
    // that differ only in those share an identifier.
    return "componentError." + printed(errors_) + "." + printed(onboardings_);
}

bool ORVComponentErrorAlert::willCreateController(ProductFeatureStatusInfoPlacement placement) {
    // An empty list of placements allows none, and a duplicate in it changes nothing.
    return std::ranges::find(allowedPlacements_, placement) != allowedPlacements_.end();
}

Ref<NSViewController> ORVComponentErrorAlert::createController(ProductFeatureStatusInfoPlacement placement,
                                                               const ViewControllerSetupContext& withParentContext) {
    // Callers must expect null for a placement that is not allowed, even if they did not ask
    // `willCreateController` first.
    if (!willCreateController(placement))
        return nullptr;
    const auto controller = make<ORVComponentErrorStatusController>(services_, cache_, withParentContext);
    // The setters get the alert's own members, which stay in place, so one alert can make a
    // controller for each allowed placement.
    controller->setErrors(errors_);
    controller->setOnboardings(onboardings_);
    controller->setComponents(components_);
    controller->setPlacement(placement);
    return controller;
}

std::optional<ProductFeatureStatusInfoMetadata>
ORVComponentErrorAlert::metadata(ProductFeatureStatusInfoPlacement placement) const {
    // Looked up with `find`, which adds no entry; a placement without one has no metadata, whether
    // or not it is allowed.
    const auto entry = metadata_.find(placement);
    return entry == metadata_.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace orvane
