/*
 * Puts the gallery's name on the sample services as their app title.
 */
#include "examples/gallery/shell/GalleryHost.h"

namespace orvane::gallery {

GalleryHost::GalleryHost() {
    appStatus()->appTitle()->assign("Orvane Gallery");
}

} // namespace orvane::gallery
