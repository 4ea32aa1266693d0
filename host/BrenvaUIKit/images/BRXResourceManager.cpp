#include "host/BrenvaUIKit/images/BRXResourceManager.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane {
namespace {

/// The pictures are drawn in these colours, each of which stands for a colour of the theme: white is the paper of the
/// card they stand on, the blues are the brand's lines, tints and fill, and the near white marks what is drawn on that
/// fill. So a picture is light on light and dark on dark, in the brand it is shown in.
std::vector<NSImage::SVGColor> artworkPalette() {
    const auto tint = [](CGFloat share) { return colors::mix(brx::surface(), brx::brand(), share); };
    return {
        {"#FFFFFF", brx::surface()},   {"#FFFFFE", brx::on(BRXThemeColorBase::main)},
        {"#F3F4FE", tint(0.08)},       {"#E4E7FD", tint(0.17)},
        {"#C3C9F7", tint(0.38)},       {"#9AA3F0", tint(0.65)},
        {"#6470E6", brx::brand()},     {"#4A4FC9", brx::main()},
        {"#F6BE4A", brx::attention()}, {"#2FB67C", brx::success()},
    };
}

} // namespace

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
        auto image =
            NSImage::fromFile(file->path(), extension == "svg" ? artworkPalette() : std::vector<NSImage::SVGColor>{});
        if (image) {
            image->setName(std::string(named));
            imagesInUse_[*file] = image;
        }
        return image;
    }
    return nullptr;
}

} // namespace orvane
