#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// The texts of the trusted networks sheet. A comment on a text is a note for translators.
namespace orvane::TrustedNetworksTexts {

inline constexpr LocalizedText trustedNetworksSectionTitle{"settings_trusted_tab", "Trusted networks"};
inline constexpr LocalizedText trustedNetworksSubtitle{
    "trusted_networks_desc",
    "We won’t remind you to secure your connection with VPN when connected to these networks."};
inline constexpr LocalizedText trustedNetworkTableHeader{"trusted_network_tbl_header", "Trusted Network"};
/// Followed by list of Wi-Fi network names
inline constexpr LocalizedText connectedTo{"trusted_network_connected", "Connected to"};
inline constexpr LocalizedText trust{"trust_cta", "Trust"};

} // namespace orvane::TrustedNetworksTexts
