#pragma once

namespace orvane {

/// The places of the product where the message provider can put a message.
enum class HUBIPMElements {
    dashboardBanner = 101,
    scanResultsBanner = 102,
    settingsBanner = 103,
    /// A message over the whole window, asked for by another message.
    interstitial = 135,
};

} // namespace orvane
