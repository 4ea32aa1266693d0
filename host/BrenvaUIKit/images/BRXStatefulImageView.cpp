/*
 * Turns a vector image or a set of pictures into the one image that the base class shows for the
 * current state. The setters, the tint and state changes all lead to updateImage().
 */
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"

namespace orvane {

BRXStatefulImageView::BRXStatefulImageView(std::optional<BRXVectorImage> vector) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setVectorImage(std::move(vector));
}

void BRXStatefulImageView::ImageStyle::apply(const BRXStatefulSettings<NSColor>& vectorTint) const {
    // Kept even without a vector image, for one that is set later.
    view.tint_ = vectorTint;
    if (view.vectorImage_)
        view.updateImage();
}

void BRXStatefulImageView::setVectorImage(std::optional<BRXVectorImage> vector) {
    vectorImage_ = std::move(vector);
    assets_.reset();
    updateImage();
}

void BRXStatefulImageView::setAssets(std::optional<BRXAssetSettings> assets) {
    assets_ = std::move(assets);
    vectorImage_.reset();
    updateImage();
}

void BRXStatefulImageView::stateChanged(BRXControlState state) {
    // The state is recorded first in any case, but an untinted vector image looks the same in each
    // and isn't made again.
    if (std::exchange(state_, state) != state && (assets_ || (vectorImage_ && tint_)))
        updateImage();
}

void BRXStatefulImageView::updateImage() {
    if (vectorImage_)
        setImage(images::vector(tint_ ? vectorImage_->withColor((*tint_)[state_]) : *vectorImage_));
    else
        setImage(assets_ ? assets_->assets[state_] : nullptr);
}

void BRXStatefulImageView::draw(CGContext& context) {
    // Multiplied, so 0.5 within a context already at 0.5 gives 0.25.
    if (assets_)
        context.setAlpha(context.alpha() * assets_->opacity[state_]);
    NSImageView::draw(context);
}

} // namespace orvane
