/*
 * Applies the shared visit rule before a message is displayed, using a register of features
 * fetched once, at construction.
 */
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayFeatureVisitValidator.h"

#include "Orvane/Implementation/IPMDashboardMessages/FeatureVisitRule.h"

namespace orvane {

IPMContentPreDisplayFeatureVisitValidator::IPMContentPreDisplayFeatureVisitValidator(SharedServicesProtocol& services,
                                                                                     ProductFeatureIdentifiers feature)
    : features_(services.features()), featureId_(feature) {}

bool IPMContentPreDisplayFeatureVisitValidator::isValid(const MetadataProtocol&, IPMLogger& with) {
    // The null test has to come first: it lets the message through and keeps the register from
    // being dereferenced.
    return !features_ ||
           featureVisitRule::allows(features_->featureVisits(), featureId_, with, "isValid(content:with:)");
}

} // namespace orvane
