#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/graphics/NSAppearance.h"

#include <optional>

namespace orvane {

/// A colour value: fixed, or dynamic and looked up each time it is drawn. The default is clear.
class NSColor {
public:
    /// sRGB, not premultiplied, each from 0 to 1.
    struct Components {
        CGFloat red = 0, green = 0, blue = 0, alpha = 0;

        /// From 0xRRGGBBAA.
        static Components fromRGBA(std::uint32_t value);
        bool operator==(const Components&) const = default;
    };

    /// Looks up the colour that `token` stands for.
    using Resolver = Components (*)(std::uint32_t token, NSAppearance appearance);

    NSColor() = default;
    explicit NSColor(Components components) : fixed_(components) {}
    NSColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1) : fixed_{red, green, blue, alpha} {}
    /// Two dynamic colours are equal when resolver and token are.
    static NSColor dynamic(Resolver resolver, std::uint32_t token);

    static NSColor clear() { return {}; }
    static NSColor black() { return {0, 0, 0}; }
    static NSColor white() { return {1, 1, 1}; }
    static NSColor red() { return {1, 0, 0}; }
    static NSColor gray() { return {0.5, 0.5, 0.5}; }
    static NSColor lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3}; }
    static NSColor darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3}; }

    // What the platform's own views are drawn in.
    static NSColor label();
    static NSColor secondaryLabel();
    static NSColor separator();
    static NSColor windowBackground();
    static NSColor controlBackground();
    static NSColor controlAccent();

    /// The same colour with its alpha replaced. A dynamic colour stays dynamic.
    NSColor withAlphaComponent(CGFloat alpha) const;
    /// A fixed colour `fraction` of the way to `other`, as both look now.
    NSColor blended(CGFloat fraction, const NSColor& other) const;

    Components resolved(NSAppearance appearance = currentAppearance::value()) const;
    CGFloat alphaComponent() const { return resolved().alpha; }

    bool operator==(const NSColor&) const = default;

private:
    Components fixed_;
    Resolver resolver_ = nullptr;
    std::uint32_t token_ = 0;
    std::optional<CGFloat> alphaOverride_;
};

/// Layers and contexts take the same values, so a theme colour on a layer follows the appearance by itself.
using CGColor = NSColor;

} // namespace orvane
