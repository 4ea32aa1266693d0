#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/views/NSView.h"

#include <variant>

namespace orvane {

/// One item of a stack button's content.
struct BRXStackContentWrapper {
    struct Label {
        std::string title;
        std::optional<BRXStatefulSettings<BRXFontSettings>> fonts;
    };
    struct Image {
        BRXVectorImage vector;
        std::optional<BRXStatefulSettings<NSColor>> colors;
    };
    struct View {
        Ref<NSView> view;
        std::optional<CGSize> size;
    };

    /// Without fonts, it has those of the button's style and size.
    static BRXStackContentWrapper label(std::string title,
                                        std::optional<BRXStatefulSettings<BRXFontSettings>> fonts = std::nullopt) {
        return {Label{std::move(title), fonts}};
    }

    /// Without colours it keeps its own, except that an icon in the colour of plain text follows the button's title.
    static BRXStackContentWrapper image(BRXVectorImage vector,
                                        std::optional<BRXStatefulSettings<NSColor>> colors = std::nullopt) {
        return {Image{std::move(vector), colors}};
    }

    static BRXStackContentWrapper view(Ref<NSView> view, std::optional<CGSize> size = std::nullopt) {
        return {View{std::move(view), size}};
    }

    std::variant<Label, Image, View> item;
};

} // namespace orvane
