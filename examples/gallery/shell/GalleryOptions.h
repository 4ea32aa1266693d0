#pragma once

#include "Orvane/screens/sidebar/LeftSidebarLayout.h"
#include "examples/gallery/samples/host/SampleOutsideText.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/NSAppearance.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>

namespace orvane::gallery {

/// The command line of the gallery.
struct GalleryOptions {
    struct UsageError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Without the program's name. Throws `UsageError`.
    static GalleryOptions parse(std::span<const std::string_view> arguments);
    static std::string_view usage();

    /// Gives the application the look that was asked for.
    void apply() const;

    bool showsHelp = false;
    bool listsPages = false;
    bool describesPages = false;
    std::optional<std::string> page;
    BRXBrand brand = BRXBrand::brenva;
    std::optional<NSAppearance> appearance;
    bool isRightToLeft = false;
    std::optional<CGFloat> scale;
    std::optional<std::filesystem::path> screenshotDirectory;
    /// Whether the screenshot is of the whole window.
    bool showsWindow = false;
    LeftSidebarLayout sidebarLayout = LeftSidebarLayout::big;
    SampleData samples = SampleData::friendly;
};

} // namespace orvane::gallery
