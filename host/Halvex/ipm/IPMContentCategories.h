#pragma once

#include <string_view>

namespace orvane::IPMContent {

/// What a message is about. The order is the host's and counts: the dashboard reads a message's kind from it.
enum class Categories {
    promotion,
    protectionAlert,
    threatFound,
    scanReminder,
    updateRequired,
    featureTip,
    subscriptionExpiring,
    survey,
    upgradeOffer,
    renewalOffer,
    trialOffer,
    bundleOffer,
    crossSell,
    seasonalOffer,
    newFeature,
    productNews,
    usageTip,
    referral,
    feedback,
    education,
};

inline constexpr int categoryCount = 20;

/// The text form, as in identifiers: "featureTip".
std::string_view rawValue(Categories category);

} // namespace orvane::IPMContent
