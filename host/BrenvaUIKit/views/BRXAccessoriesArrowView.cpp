/*
 * Wraps a stateful image in a rotating view and mirrors the angle for right-to-left text, so
 * callers give one rotation for both directions. Colours and image fall back to defaults when the
 * settings leave them out.
 */
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"

#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"

namespace orvane {

BRXAccessoriesArrowView::BRXAccessoriesArrowView() : BRXAccessoriesArrowView(Settings{}) {}

BRXAccessoriesArrowView::BRXAccessoriesArrowView(const Settings& settings)
    : imageView_(make<BRXStatefulImageView>(settings.vectorImage.value_or(vectorImages::ic12ControlsChevron()))) {
    using enum NSUserInterfaceLayoutOrientation;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    imageView_->setImageScaling(NSImageScaling::scaleProportionallyUpOrDown);
    for (const auto orientation : {horizontal, vertical})
        imageView_->setContentHuggingPriority(NSLayoutPriority::defaultHigh, orientation);
    imageView_->style().apply(settings.colors.value_or(BRXComponentTypeSettings::Control::defaultForeground(
        BRXComponentType::Control::Style::plain, BRXThemeColorBase::background)));
    setContent(imageView_);
    setRotation(settings.rotation);
}

CGFloat BRXAccessoriesArrowView::angleOf(BRXRotation rotation) const {
    // Subtracting from 180 flips left and right but keeps up and down: 0 becomes 180, 90 stays 90,
    // and -90 becomes 270, which is the same direction.
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    return BRXRotationView::angleOf({isMirrored ? 180 - rotation.degrees : rotation.degrees});
}

} // namespace orvane
