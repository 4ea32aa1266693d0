/*
 * Looks up the localized request to turn on login items, then formats the argument into it.
 */
#include "Orvane/foundation/texts/StatusTexts.h"

#include "platform/core/text/StringFormat.h"

namespace orvane {

std::string StatusTexts::EnableLoginItems(std::string_view argument) {
    return formatted(
        localizedText("enable_login_items", "Turn on Login Items for Quorl Tessvane in the system settings."),
        argument);
}

} // namespace orvane
