#pragma once

#include "host/Halvex/models/ProductFeatureStatusInfoPlacement.h"
#include "host/Halvex/navigation/ContextData.h"
#include "host/Halvex/navigation/ViewControllerSetupContext.h"
#include "platform/views/NSViewController.h"

#include <cstdint>

namespace orvane {

/// Tells one status of the dashboard from the others.
using ProductFeatureStatusInfoIdentifier = std::string;

/// What the dashboard keeps of a status in one placement. Its meaning is the host's.
using ProductFeatureStatusInfoMetadata = ContextData;

/// How the dashboard counts a status among its messages.
struct ProductFeatureMessageInfo {
    std::uint8_t kind = 0;
    bool isShown = false;
    std::uint8_t count = 0;

    bool operator==(const ProductFeatureMessageInfo&) const = default;
};

/// Something that the dashboard lists and may show a controller for.
class ProductFeatureStatusInfo {
public:
    virtual ~ProductFeatureStatusInfo() = default;

    virtual ProductFeatureStatusInfoIdentifier identifier() const = 0;
    virtual ProductFeatureMessageInfo message() const = 0;
    virtual bool willCreateController(ProductFeatureStatusInfoPlacement placement) = 0;
    /// Null where `willCreateController` said no, or where the status has nothing to show after all.
    virtual Ref<NSViewController> createController(ProductFeatureStatusInfoPlacement placement,
                                                   const ViewControllerSetupContext& withParentContext) = 0;
    /// What the dashboard keeps of the status in a placement; nothing unless a status says otherwise.
    virtual std::optional<ProductFeatureStatusInfoMetadata> metadata(ProductFeatureStatusInfoPlacement) const {
        return std::nullopt;
    }
};

} // namespace orvane
