/*
 * Turns a message category into its text form, using the enumerator's value as an index.
 */
#include "host/Halvex/ipm/IPMContentCategories.h"

namespace orvane::IPMContent {

std::string_view rawValue(Categories category) {
    // Must follow the enumerators' order: `featureTip` is 5, and `names[5]` is "featureTip". A
    // name too many fails to compile, but one too few leaves an empty text at the end.
    constexpr std::string_view names[categoryCount] = {
        "promotion",
        "protectionAlert",
        "threatFound",
        "scanReminder",
        "updateRequired",
        "featureTip",
        "subscriptionExpiring",
        "survey",
        "upgradeOffer",
        "renewalOffer",
        "trialOffer",
        "bundleOffer",
        "crossSell",
        "seasonalOffer",
        "newFeature",
        "productNews",
        "usageTip",
        "referral",
        "feedback",
        "education",
    };
    return names[static_cast<int>(category)];
}

} // namespace orvane::IPMContent
