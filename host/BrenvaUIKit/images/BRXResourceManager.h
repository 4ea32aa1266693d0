#pragma once

#include "platform/core/Weak.h"
#include "platform/core/files/NSBundle.h"
#include "platform/graphics/NSImage.h"

namespace orvane {

/// Fetches the pictures of a bundle by name. A picture that is in use is shared, not read again. Main thread only.
class BRXResourceManager {
public:
    static BRXResourceManager& sharedManager();

    /// The SVG or PNG file of that name in the bundle's "images" directory, or null. The name may come from outside:
    /// it can't reach any other place. An SVG file's colours of the artwork palette are drawn in the theme's.
    Ref<NSImage> image(std::string_view named, const NSBundle& fromBundle);

private:
    std::map<URL, Weak<NSImage>> imagesInUse_;
};

} // namespace orvane
