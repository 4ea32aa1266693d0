/*
 * Describes a drawing as a value and runs its handler. The methods that change something return a
 * changed copy, and designSize_ stays as constructed in all of them, since draw() measures the
 * line scale against it. draw() paints directly, while images::vector() goes through the shared
 * manager and its bitmaps.
 */
#include "host/BrenvaUIKit/images/BRXVectorImage.h"

#include "host/BrenvaUIKit/images/BRXVectorImageManager.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"
#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>
#include <numbers>

namespace orvane {

BRXVectorImage::BRXVectorImage(std::string name, int width, int height, Colors colors, DrawingHandler drawingHandler)
    : name_(std::move(name)),
      designSize_{static_cast<CGFloat>(width), static_cast<CGFloat>(height)}, canvas_{designSize_},
      colors_(std::move(colors)), drawingHandler_(std::move(drawingHandler)) {}

BRXVectorImage BRXVectorImage::makeWithRGB(std::string name, int width, int height,
                                           const std::vector<std::uint32_t>& colors, DrawingHandler drawingHandler) {
    Colors fixed(colors.size());
    std::ranges::transform(colors, fixed.begin(), [](std::uint32_t value) { return orvane::colors::rgb(value); });
    return {std::move(name), width, height, std::move(fixed), std::move(drawingHandler)};
}

// Proportions come from the design size, not from an earlier withSize(): a 24 by 12 design at 48
// becomes 48 by 24. Without a positive side the copy is unchanged.
BRXVectorImage BRXVectorImage::withSize(CGFloat size) const {
    const CGFloat longer = std::max(designSize_.width, designSize_.height);
    return longer > 0 ? withSize(designSize_.width * size / longer, designSize_.height * size / longer) : *this;
}

BRXVectorImage BRXVectorImage::withSize(CGFloat width, CGFloat height) const {
    BRXVectorImage copy = *this;
    copy.canvas_.size = {width, height};
    return copy;
}

BRXVectorImage BRXVectorImage::withColor(const NSColor& color) const {
    // At least one colour is passed on, even for a drawing that was made with none.
    return withColors(Colors(std::max<std::size_t>(colors_.size(), 1), color));
}

BRXVectorImage BRXVectorImage::withColors(const Colors& colors) const {
    BRXVectorImage copy = *this;
    // The list grows if needed but never shrinks: two colours given to a drawing of three replace
    // the first two.
    copy.colors_.resize(std::max(colors_.size(), colors.size()));
    std::ranges::copy(colors, copy.colors_.begin());
    return copy;
}

BRXVectorImage BRXVectorImage::withRotation(CGFloat degrees) const {
    BRXVectorImage copy = *this;
    copy.canvas_.rotation = degrees;
    return copy;
}

BRXVectorImage BRXVectorImage::directional() const {
    BRXVectorImage copy = *this;
    copy.isDirectional_ = true;
    return copy;
}

bool BRXVectorImage::draw(CGContext& context, const CGRect& rect) const {
    if (!drawingHandler_ || designSize_.isEmpty() || rect.isEmpty())
        return false;
    // Undoes the turning below and whatever the handler leaves changed.
    const CGContext::SavedState saved(context);
    const NSGraphicsContext current(context);
    context.orient(false, rect);
    if (canvas_.rotation != 0) {
        // Moving the centre to the origin and back makes the rotation turn about the centre of the
        // rectangle.
        context.translateBy(rect.midX(), rect.midY());
        context.rotateBy(canvas_.rotation * std::numbers::pi / 180);
        context.translateBy(-rect.midX(), -rect.midY());
    }
    // The tighter side sets the scale: a 24 by 24 design in 48 by 36 gets 1.5, not 2.
    return drawingHandler_(rect, colors_,
                           std::min(rect.width() / designSize_.width, rect.height() / designSize_.height));
}

bool BRXVectorImage::operator==(const BRXVectorImage& other) const {
    return name_ == other.name_ && designSize_ == other.designSize_ && canvas_.size == other.canvas_.size &&
           canvas_.rotation == other.canvas_.rotation && colors_ == other.colors_ &&
           isDirectional_ == other.isDirectional_;
}

Ref<NSImage> images::vector(const BRXVectorImage& image) {
    return BRXVectorImageManager::shared().image(image);
}

} // namespace orvane
