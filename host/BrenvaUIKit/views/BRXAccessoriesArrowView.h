#pragma once

#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/views/BRXRotationView.h"

namespace orvane {

/// A small arrow that points up, down or, without a rotation, the way the text runs. It scales to the size it is given.
class BRXAccessoriesArrowView : public BRXRotationView {
public:
    struct Settings {
        /// One that points to the right. Without it, a chevron.
        std::optional<BRXVectorImage> vectorImage;
        /// Without them, those of a plain control's icon.
        std::optional<BRXStatefulSettings<NSColor>> colors;
        BRXRotation rotation;
    };

    BRXAccessoriesArrowView();
    explicit BRXAccessoriesArrowView(const Settings& settings);

    BRXStatefulImageView& imageView() const { return *imageView_; }

protected:
    CGFloat angleOf(BRXRotation rotation) const override;

private:
    Ref<BRXStatefulImageView> imageView_;
};

} // namespace orvane
