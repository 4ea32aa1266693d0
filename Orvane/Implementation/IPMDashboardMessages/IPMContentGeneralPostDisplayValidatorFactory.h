#pragma once

#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPostDisplayValidatorFactory.h"
#include "host/Halvex/features/ProductFeatureIdentifiers.h"

namespace orvane {

/// Makes `IPMContentPostDisplayValidator`s for the messages of one feature, or with no feature for messages that no
/// visit withdraws.
class IPMContentGeneralPostDisplayValidatorFactory final : public Object, public IPMContentPostDisplayValidatorFactory {
public:
    explicit IPMContentGeneralPostDisplayValidatorFactory(std::optional<ProductFeatureIdentifiers> feature);

    Ref<MetadataOperating> createValidator(Ref<MetadataProtocol> for_, Ref<SharedServicesProtocol> services,
                                           Ref<IPMDisplayableContentStoring> storage, Ref<MetadataOperating> operator_,
                                           Ref<ExceptionSafeLogger> logger) override;

private:
    std::optional<ProductFeatureIdentifiers> featureId_;
};

} // namespace orvane
