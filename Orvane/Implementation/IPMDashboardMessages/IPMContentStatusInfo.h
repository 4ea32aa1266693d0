#pragma once

#include "host/Halvex/features/ProductFeatureStatusInfo.h"
#include "host/Halvex/ipm/DisplayedContext.h"
#include "host/Halvex/ipm/MetadataOperating.h"
#include "host/Halvex/ipm/MetadataProtocol.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"
#include "host/Halvex/services/DataStorageAccessProtocol.h"
#include "host/Halvex/services/SharedServicesProtocol.h"

namespace orvane {

/// One dashboard message as a status of the dashboard, which makes the message's card.
class IPMContentStatusInfo final : public Object, public ProductFeatureStatusInfo, public DisplayedContext {
public:
    IPMContentStatusInfo(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
                         Ref<MetadataProtocol> content, Ref<MetadataOperating> operator_,
                         Ref<ExceptionSafeLogger> logger);

    /// The category's text form, a full stop and a new UUID: no two are the same.
    ProductFeatureStatusInfoIdentifier identifier() const override { return identifier_; }
    ProductFeatureMessageInfo message() const override { return message_; }
    /// Only where the message itself is meant to go.
    bool willCreateController(ProductFeatureStatusInfoPlacement placement) override;
    /// A card for the dashboard, and nothing for any other placement.
    Ref<NSViewController> createController(ProductFeatureStatusInfoPlacement placement,
                                           const ViewControllerSetupContext& withParentContext) override;

    /// How the dashboard counts the messages of a category.
    static std::uint8_t messageKind(IPMContent::Categories category);

private:
    Ref<SharedServicesProtocol> services_;
    Ref<DataStorageAccessProtocol> cache_;
    Ref<MetadataProtocol> content_;
    Ref<MetadataOperating> operator_;
    Ref<ExceptionSafeLogger> logger_;
    ProductFeatureStatusInfoIdentifier identifier_;
    ProductFeatureMessageInfo message_;
};

} // namespace orvane
