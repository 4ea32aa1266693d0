/*
 * Hands out one texture to draw into, made when it is first asked for and dropped when device or
 * size changes, and paints the last picture shown.
 */
#include "platform/gpu/CAMetalLayer.h"

#include <cmath>

namespace orvane {

void CAMetalLayer::setDevice(Ref<MTLDevice> device) {
    device_ = std::move(device);
    target_ = nullptr;
}

void CAMetalLayer::setDrawableSize(CGSize size) {
    // Setting the same size again keeps the texture.
    if (std::exchange(drawableSize_, size) != size)
        target_ = nullptr;
}

std::optional<CAMetalDrawable> CAMetalLayer::nextDrawable() {
    const auto fits = [](CGFloat side) { return side > 0 && side <= CGImage::longestSide; };
    // A side of 0.4 passes `fits` but rounds to 0, so it is raised to 1.
    const auto pixels = [](CGFloat side) { return static_cast<int>(std::fmax(std::round(side), 1)); };
    if (!target_ && device_ && fits(drawableSize_.width) && fits(drawableSize_.height))
        target_ = MTLTexture::create(device_, pixels(drawableSize_.width), pixels(drawableSize_.height));
    return target_ ? std::optional(CAMetalDrawable{this, target_}) : std::nullopt;
}

void CAMetalLayer::show(CGImage picture) {
    picture_ = std::move(picture);
    invalidate();
}

Ref<CALayer> CAMetalLayer::copyForPresentation() const {
    // The copy gets no device, so it can paint but has no drawables.
    const auto copy = make<CAMetalLayer>();
    copy->picture_ = picture_;
    return copy;
}

void CAMetalLayer::paintContent(CGContext& context) const {
    context.draw(picture_, context.alignedToPixels(bounds()));
}

} // namespace orvane
