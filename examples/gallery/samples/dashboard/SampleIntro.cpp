/*
 * Gets the introduction's picture through the illustration name that its sample carries.
 */
#include "examples/gallery/samples/dashboard/SampleIntro.h"

#include "Orvane/foundation/images/ImageAssets.h"

namespace orvane::gallery {

Ref<NSImage> SampleIntro::image() const {
    return illustrationImage(feature_.introIllustration);
}

} // namespace orvane::gallery
