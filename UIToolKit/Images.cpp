/*
 * Wraps a source image in a new one that redraws it through a handler, and makes image views.
 */
#include "UIToolKit/Images.h"

namespace orvane {
namespace {

Ref<NSImage> redrawn(Ref<const NSImage> source, CGSize size, NSCompositingOperation operation, CGFloat fraction) {
    // The handler runs when the new image is drawn, not here, so it captures its own `Ref` to the
    // source.
    return make<NSImage>(
        size, [=](CGContext& context, const CGRect& rect) { source->draw(context, rect, operation, fraction); });
}

} // namespace

Ref<NSImage> resize(const NSImage& image, CGFloat w, CGFloat h) {
    return redrawn(image, {w, h}, NSCompositingOperation::normal, 1);
}

Ref<NSImage> transform(const NSImage& image, NSCompositingOperation withOperation, CGFloat opacity) {
    return redrawn(image, image.size(), withOperation, opacity);
}

Ref<NSImageView> makeImageView(Ref<NSImage> img) {
    auto view = make<NSImageView>(std::move(img));
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

} // namespace orvane
