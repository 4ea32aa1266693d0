/*
 * Builds errors and chooses the text that describes them, from the most specific source to the
 * most general.
 */
#include "platform/core/NSError.h"

#include "platform/core/text/StringFormat.h"

namespace orvane {

NSError NSError::withDescription(std::string domain, int code, std::string description) {
    return {std::move(domain), code, {{NSLocalizedDescriptionKey, std::move(description)}}};
}

std::string NSError::localizedDescription() const {
    if (const auto entry = userInfo.find(NSLocalizedDescriptionKey); entry != userInfo.end()) {
        // An entry of another type, even a const char*, gives null here instead of throwing, and
        // the next source is tried.
        if (const auto* description = std::any_cast<std::string>(&entry->second))
            return *description;
    }
    if (!domainDescription.empty())
        return domainDescription;
    return formatted("The operation failed. (%@ error %d.)", domain, code);
}

} // namespace orvane
