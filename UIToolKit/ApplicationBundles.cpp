/*
 * Opens a URL as a bundle and reads its information dictionaries.
 */
#include "UIToolKit/ApplicationBundles.h"

#include "platform/core/files/NSBundle.h"

namespace orvane {

bool isAppBundle(const URL& url) {
    return static_cast<bool>(NSBundle::withURL(url));
}

std::optional<std::string> applicationName(const URL& url) {
    const auto bundle = NSBundle::withURL(url);
    auto info = bundle ? bundle->infoDictionary() : std::nullopt;
    if (!info)
        return std::nullopt;
    // An empty dictionary stands in for a missing localization, so the lookup below falls through
    // to the plain display name.
    auto localizedInfo = bundle->localizedInfoDictionary().value_or(NSBundle::InfoDictionary());
    for (const auto& name : {localizedInfo["CFBundleDisplayName"], (*info)["CFBundleDisplayName"]}) {
        if (name)
            return name;
    }
    // May itself be empty, so a bundle without names gives no name.
    return (*info)["CFBundleName"];
}

} // namespace orvane
