#pragma once

#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSImage.h"

namespace orvane {

/// A picture that is drawn in code, at any size and in any colours. A value.
///
/// The name stands for the drawing in the cache, so two different drawings must not share one.
class BRXVectorImage {
public:
    using Colors = std::vector<NSColor>;
    /// Draws into `rect` of the current context, y up, and returns whether it did. `scale` is for line widths. It
    /// may leave the graphics state changed.
    using DrawingHandler = std::function<bool(const CGRect& rect, const Colors& colors, CGFloat scale)>;

    /// How the drawing is put on show.
    struct Canvas {
        CGSize size;
        /// In degrees, anticlockwise about the centre.
        CGFloat rotation = 0;
    };

    BRXVectorImage(std::string name, int width, int height, Colors colors, DrawingHandler drawingHandler);
    /// With fixed colours, each as 0xRRGGBB.
    static BRXVectorImage makeWithRGB(std::string name, int width, int height, const std::vector<std::uint32_t>& colors,
                                      DrawingHandler drawingHandler);

    const std::string& name() const { return name_; }
    const Canvas& canvas() const { return canvas_; }
    CGSize size() const { return canvas_.size; }
    const Colors& colors() const { return colors_; }
    const DrawingHandler& drawingHandler() const { return drawingHandler_; }

    /// With its longer side at `size`, and its proportions kept.
    [[nodiscard]] BRXVectorImage withSize(CGFloat size) const;
    [[nodiscard]] BRXVectorImage withSize(CGFloat width, CGFloat height) const;
    /// All in one colour.
    [[nodiscard]] BRXVectorImage withColor(const NSColor& color) const;
    /// Position for position. Those beyond the end of `colors` stay.
    [[nodiscard]] BRXVectorImage withColors(const Colors& colors) const;
    [[nodiscard]] BRXVectorImage withRotation(CGFloat degrees) const;
    /// Pointing the reading way, as drawn for left to right: its images are directional (mirrored right to left).
    bool isDirectional() const { return isDirectional_; }
    [[nodiscard]] BRXVectorImage directional() const;

    /// Draws straight into `context`, whose state is left as it was. Returns whether the handler drew.
    bool draw(CGContext& context, const CGRect& rect) const;

    /// Compares all but the handlers.
    bool operator==(const BRXVectorImage& other) const;

private:
    std::string name_;
    /// That for which the line widths are meant.
    CGSize designSize_;
    Canvas canvas_;
    Colors colors_;
    DrawingHandler drawingHandler_;
    bool isDirectional_ = false;
};

namespace images {

/// An image of the vector's size and name, which stays sharp and follows the theme.
Ref<NSImage> vector(const BRXVectorImage& image);

} // namespace images
} // namespace orvane
