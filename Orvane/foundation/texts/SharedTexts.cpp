/*
 * Looks up the localized format first and then fills in the argument, so a translation can move
 * the placeholder.
 */
#include "Orvane/foundation/texts/SharedTexts.h"

#include "platform/core/text/StringFormat.h"

namespace orvane {

std::string SharedTexts::TimeAgo(std::string_view time) {
    return formatted(localizedText("relative_time_format", "%@ ago"), time);
}

std::string SharedTexts::closingApps(int count) {
    return formatted(localizedText("closing_apps", "PLURAL_TEXT"), count);
}

} // namespace orvane
