#pragma once

#include "Orvane/Implementation/IPMDashboardMessages/IPMDashboardContentValidator.h"
#include "examples/gallery/samples/host/SampleMessagingHost.h"

namespace orvane::gallery {

/// The rules of the sample product's dashboard messages: its own, and the VPN's.
namespace dashboardMessageRules {

/// Tips, offers, news and lessons of the product, each with a picture for the card.
Ref<IPMDashboardContentValidator> general(const Ref<SampleMessagingHost>& host);
/// The VPN's tips, which a visit to the VPN keeps away for three days.
Ref<IPMDashboardContentValidator> vpn(const Ref<SampleMessagingHost>& host);

} // namespace dashboardMessageRules

} // namespace orvane::gallery
