/*
 * Keeps one optional feature and passes it to the validators it makes, along with the message,
 * storage and host operator given in the call.
 */
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentGeneralPostDisplayValidatorFactory.h"

#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPostDisplayValidator.h"

namespace orvane {

IPMContentGeneralPostDisplayValidatorFactory::IPMContentGeneralPostDisplayValidatorFactory(
    std::optional<ProductFeatureIdentifiers> feature)
    : featureId_(feature) {}

Ref<MetadataOperating> IPMContentGeneralPostDisplayValidatorFactory::createValidator(
    Ref<MetadataProtocol> for_, Ref<SharedServicesProtocol> services, Ref<IPMDisplayableContentStoring> storage,
    Ref<MetadataOperating> operator_, Ref<ExceptionSafeLogger> logger) {
    // The services are dereferenced, so they must not be null. The validator checks the visits in
    // its constructor, so the message may already be withdrawn on return.
    return make<IPMContentPostDisplayValidator>(*services, featureId_, std::move(for_), std::move(storage),
                                                std::move(operator_), std::move(logger));
}

} // namespace orvane
