/*
 * Builds the two validators that decide which messages the dashboard may show: one for the
 * product's own messages, one for the VPN's. Both are given the same host in two roles, along with
 * its logger, and differ only in their settings: the categories, the checks before display and the
 * factory for those after it. The two category lists share no entry, so a message's category
 * stands in one of them at most.
 */
#include "examples/gallery/pages/dashboard/DashboardMessageRules.h"

#include "Orvane/Implementation/IPMDashboardMessages/IPMContentGeneralPostDisplayValidatorFactory.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayDashboardVisualValidator.h"
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayFeatureVisitValidator.h"

namespace orvane::gallery::dashboardMessageRules {

using enum IPMContent::Categories;

Ref<IPMDashboardContentValidator> general(const Ref<SampleMessagingHost>& host) {
    return make<IPMDashboardContentValidator>(
        host, host, host->logger(),
        IPMDashboardContentValidator::Settings{
            .categories = {featureTip, upgradeOffer, productNews, seasonalOffer, education},
            .preDisplayValidators = {make<IPMContentPreDisplayDashboardVisualValidator>()},
            .postDisplayValidatorFactory = make<IPMContentGeneralPostDisplayValidatorFactory>(std::nullopt),
        });
}

// The VPN is named twice, for the visit check and for the factory, and both must name the same
// feature.
Ref<IPMDashboardContentValidator> vpn(const Ref<SampleMessagingHost>& host) {
    return make<IPMDashboardContentValidator>(
        host, host, host->logger(),
        IPMDashboardContentValidator::Settings{
            .categories = {usageTip},
            .preDisplayValidators = {make<IPMContentPreDisplayFeatureVisitValidator>(*host,
                                                                                     ProductFeatureIdentifiers::vpn),
                                     make<IPMContentPreDisplayDashboardVisualValidator>()},
            .postDisplayValidatorFactory =
                make<IPMContentGeneralPostDisplayValidatorFactory>(ProductFeatureIdentifiers::vpn),
        });
}

} // namespace orvane::gallery::dashboardMessageRules
