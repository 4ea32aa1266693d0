/*
 * Draws an optional image into the view's bounds. imageRect places it by the scaling mode, and
 * draw clips, mirrors and desaturates around that rectangle; imageRect reads the image, so draw
 * returns early when there is none.
 */
#include "platform/views/NSImageView.h"

namespace orvane {

NSImageView::NSImageView(Ref<NSImage> image) : image_(std::move(image)) {}

void NSImageView::setImage(Ref<NSImage> image) {
    image_ = std::move(image);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void NSImageView::setImageScaling(NSImageScaling scaling) {
    imageScaling_ = scaling;
    setNeedsDisplay();
}

void NSImageView::setDesaturated(bool desaturated) {
    isDesaturated_ = desaturated;
    setNeedsDisplay();
}

CGSize NSImageView::intrinsicContentSize() const {
    return image_ ? image_->size() : NSView::intrinsicContentSize();
}

NSAccessibilityRole NSImageView::accessibilityRole() const {
    const auto role = NSView::accessibilityRole();
    return role == NSAccessibilityRole::unknown && !accessibilityName().empty() ? NSAccessibilityRole::image : role;
}

CGRect NSImageView::imageRect() const {
    const CGRect natural = bounds().centered(image_->size());
    switch (imageScaling_) {
    case NSImageScaling::scaleProportionallyDown:
        // An image of 200 by 100 in bounds of 100 by 100 is fitted to 100 by 50, while one of 40
        // by 40 keeps its size.
        return bounds().contains(natural) ? natural : bounds().aspectFit(natural.size);
    case NSImageScaling::scaleAxesIndependently: return bounds();
    case NSImageScaling::scaleProportionallyUpOrDown: return bounds().aspectFit(natural.size);
    case NSImageScaling::scaleNone: break;
    }
    return natural;
}

void NSImageView::draw(CGContext& context) {
    if (!image_)
        return;
    context.clip(bounds());
    if (image_->isDirectional() && userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft) {
        // The two calls together map x to 2 * midX - x: for an image from 10 to 30 the middle is
        // 20, so 10 lands on 30.
        context.translateBy(2 * imageRect().midX(), 0);
        context.scaleBy(-1, 1);
    }
    if (isDesaturated_) {
        // An image 50 points wide, drawn 100 wide at a context scale of 2, is asked for at a scale
        // of 4.
        const CGFloat scale = context.scale() * imageRect().width() / image_->size().width;
        return context.draw(image_->cgImage(scale).desaturated(), context.alignedToPixels(imageRect()));
    }
    image_->draw(context, imageRect());
}

} // namespace orvane
