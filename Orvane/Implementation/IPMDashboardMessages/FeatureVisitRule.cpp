/*
 * Decides from the last visit to a feature whether its messages may show, for the checks made
 * before and during display alike.
 */
#include "Orvane/Implementation/IPMDashboardMessages/FeatureVisitRule.h"

#include "host/Halvex/utilities/Dates.h"

namespace orvane::featureVisitRule {

bool allows(const FeatureVisitsStoring& visits, ProductFeatureIdentifiers feature, IPMLogger& logger,
            std::string_view functionName) {
    const std::optional<Date> lastVisit = visits.lastVisit(feature);
    // The comparison is strict, so a visit exactly 259200 s ago still blocks.
    if (!lastVisit || *lastVisit + blockingInterval < Date::now())
        return true;
    logger.debug(
        [&] {
            return "Feature " + std::string(rawValue(feature)) + " last visited " + description(*lastVisit) +
                   ". Blocking IPM content";
        },
        functionName);
    return false;
}

} // namespace orvane::featureVisitRule
