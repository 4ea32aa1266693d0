/*
 * Ties the preferences' entry to the navigator by returning the navigator's own constant as its
 * route.
 */
#include "examples/gallery/shell/LookPreferences.h"

#include "Orvane/artwork/Icons.h"
#include "examples/gallery/shell/GalleryNavigator.h"

namespace orvane::gallery {

BRXVectorImage LookPreferences::icon() const {
    return vectorImages::ic_24_settings();
}

std::string LookPreferences::route() const {
    return GalleryNavigator::preferencesRoute;
}

} // namespace orvane::gallery
