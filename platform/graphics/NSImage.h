#pragma once

#include "platform/core/Ref.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/NSColor.h"

#include <vector>

namespace orvane {

using NSCompositingOperation = CGBlendMode;

/// A picture with a size in points. It is rendered anew for each size, scale and appearance it is shown at, so a
/// drawn or SVG image is always sharp and follows the theme.
class NSImage final : public Object {
public:
    /// Draws the picture into a rectangle of the image's size at the origin, y up.
    using DrawingHandler = std::function<void(CGContext& context, const CGRect& rect)>;

    NSImage(CGSize size, DrawingHandler drawingHandler);
    NSImage(CGImage bitmap, CGSize size);
    /// A colour that an SVG file is drawn in, as it is written there ("#6470E6"), and the colour shown in its place.
    struct SVGColor {
        std::string written;
        NSColor shown;
        bool operator==(const SVGColor&) const = default;
    };

    /// Reads a PNG, JPEG or SVG file. Null when it can't be read. The colours of an SVG file that `palette` names are
    /// looked up each time the picture is drawn, so that it follows the appearance as a drawing in code does.
    static Ref<NSImage> fromFile(const std::filesystem::path& file, std::vector<SVGColor> palette = {});

    CGSize size() const { return size_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// A picture that points the reading way, such as a back arrow, drawn for left to right. An image view that reads
    /// right to left shows it mirrored.
    bool isDirectional() const { return isDirectional_; }
    void setDirectional(bool directional) { isDirectional_ = directional; }

    /// Draws the image upright, stretched over `rect`.
    void draw(CGContext& context, const CGRect& rect, NSCompositingOperation operation = CGBlendMode::normal,
              CGFloat fraction = 1) const;
    /// The pixels at `scale` pixels a point.
    CGImage cgImage(CGFloat scale = 1) const;
    /// For when the size on show is not known: a bitmap as it is, and a drawing at two pixels a point.
    CGImage bestCGImage() const { return bitmap_ ? bitmap_ : cgImage(2); }

    /// How often a picture has been drawn into pixels, in all images so far: for tests of what is done again.
    static std::size_t drawingCount();

private:
    class SVGSource;

    CGImage rendered(CGSize pixels) const;
    CGImage drawn(CGSize pixels) const;

    struct Rendering {
        CGSize pixels;
        std::uint64_t appearanceGeneration{};
        CGImage image;
    };

    CGSize size_;
    DrawingHandler drawingHandler_;
    CGImage bitmap_;
    /// What a picture read from an SVG file is drawn from, by which its renderings are shared with other images of it.
    std::shared_ptr<SVGSource> svg_;
    std::string name_;
    bool isDirectional_ = false;
    mutable std::vector<Rendering> renderings_;
};

} // namespace orvane
