#include "host/BrenvaUIKit/images/BRXResourceManager.h"

namespace orvane {

BRXResourceManager& BRXResourceManager::sharedManager() {
    static BRXResourceManager manager;
    return manager;
}

Ref<NSImage> BRXResourceManager::image(std::string_view named, const NSBundle& fromBundle) {
    for (const std::string_view extension : {"svg", "png"}) {
        const auto file = fromBundle.urlForResource(named, extension, "images");
        if (!file)
            continue;
        if (auto image = imagesInUse_[*file].lock())
            return image;
        auto image = NSImage::fromFile(file->path());
        if (image) {
            image->setName(std::string(named));
            imagesInUse_[*file] = image;
        }
        return image;
    }
    return nullptr;
}

} // namespace orvane
