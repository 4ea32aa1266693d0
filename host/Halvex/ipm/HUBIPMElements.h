#pragma once

namespace orvane {

/// The places of the product where the message provider can put a message.
enum class HUBIPMElements {
    dashboardBanner = 101,
    scanResultsBanner = 102,
    settingsBanner = 103,
    /// A message over the whole window, asked for by another message.
    interstitial = 135,
    /// Help with a protection component that has failed, and a way to report it.
    troubleshooting = 334,
};

} // namespace orvane
