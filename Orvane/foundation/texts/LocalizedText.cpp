/*
 * Hands each lookup to this module's own bundle, with the English value as fallback.
 */
#include "Orvane/foundation/texts/LocalizedText.h"

#include "Orvane/foundation/ThisBundle.h"

namespace orvane {

std::string localizedText(std::string_view key, std::string_view value) {
    return ThisBundle().localizedString(key, value);
}

} // namespace orvane
