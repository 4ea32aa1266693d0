#pragma once

#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/views/NSView.h"

#include <variant>

namespace orvane {

/// The title or the subtitle of an empty-state column.
struct VStackContentText {
    /// A wrapping label in the font, inset on both sides.
    struct Text {
        std::string text;
        BRXFontSettings font;
        CGFloat horizontalPadding;
    };
    /// The caller's own view, inset on both sides.
    struct Label {
        Ref<NSView> view;
        CGFloat horizontalPadding;
    };
    /// An empty view of height 0 keeps the place.
    struct None {};

    static constexpr CGFloat titleHorizontalPadding = 40;
    static constexpr CGFloat subtitleHorizontalPadding = 86;

    static VStackContentText text(std::string text, BRXFontSettings font, CGFloat horizontalPadding) {
        return {Text{std::move(text), font, horizontalPadding}};
    }
    static VStackContentText label(Ref<NSView> view, CGFloat horizontalPadding) {
        return {Label{std::move(view), horizontalPadding}};
    }
    static VStackContentText none() { return {None{}}; }

    static VStackContentText nothingToDoTitle(std::string text, CGFloat padding);
    static VStackContentText nothingToDoSubtitle(std::string text, CGFloat padding);
    static VStackContentText allCleanTitle(std::string text);
    static VStackContentText allCleanSubtitle(std::string text);

    bool isNone() const { return std::holds_alternative<None>(value); }

    std::variant<Text, Label, None> value;
};

} // namespace orvane
