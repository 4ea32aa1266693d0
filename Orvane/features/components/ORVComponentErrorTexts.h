#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"
#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"

#include <vector>

/// The texts of the protection components' errors and set-up steps. Each function puts the product name into its
/// text, where a translation may place it with "%@".
namespace orvane::ORVComponentErrorTexts {

std::string kextErrorTitle(std::string_view productName);
std::string generalErrorTitle(std::string_view productName);
std::string sextErrorTitle(std::string_view productName);
std::string kextBlockedFormat(std::string_view productName);
std::string generalErrorFormat(std::string_view productName);
std::string sextErrorFormat(std::string_view productName);
std::string kextBlockedTitle(std::string_view productName);
std::string sextBlockedTitle(std::string_view productName);
std::string sextFeatureBlockedTitle(std::string_view productName);
std::string fdaMissingTitle(std::string_view productName);
std::string certErrorTitle(std::string_view productName);
std::string sextBlockedFormat(std::string_view productName);
std::string sextFeatureBlockedFormat(std::string_view productName);
std::string fdaMissingFormat(std::string_view productName);
std::string certErrorFormat(std::string_view productName);
/// Describes a general error among the alerts, where the card's button sends a report.
std::string generalErrorDashboardFormat(std::string_view productName);
std::string kextErrorFormat(std::string_view productName);

inline constexpr LocalizedText generalErrorDashboardCTA{"alert_component_error_general_cta", "Send a report"};

/// That of the main onboarding, or without onboardings that of the representative error.
std::string title(const std::vector<BRAPIShieldErrors>& errors, const std::vector<BRAPIShieldOnboardings>& onboardings,
                  std::string_view productName);

} // namespace orvane::ORVComponentErrorTexts

namespace orvane {

std::string title(BRAPIShieldErrors error, std::string_view withProductName);
std::string description(BRAPIShieldErrors error, std::string_view withProductName);
std::string title(BRAPIShieldOnboardings onboarding, std::string_view withProductName);
std::string description(BRAPIShieldOnboardings onboarding, std::string_view withProductName);

} // namespace orvane
