#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// The labels of the event log that the host uses: those of the details of a feature's change of state, and the
/// search field's placeholder. A comment on a text is a note for translators.
namespace orvane::EventLogTexts {

/// Feature of a product
inline constexpr LocalizedText component{"component", "Component:"};
/// Status of a feature. enabled/disabled
inline constexpr LocalizedText newState{"newstate", "New state:"};
/// Reason of malfunction
inline constexpr LocalizedText reason{"reason", "Reason:"};
/// New status of feature: Enabled
inline constexpr LocalizedText enabled{"feature_enabled", "Enabled"};
/// New status of feature: Disabled
inline constexpr LocalizedText disabled{"feature_disabled", "Disabled"};
inline constexpr LocalizedText searchPlaceholder{"search_placeholder", "Search..."};

} // namespace orvane::EventLogTexts
