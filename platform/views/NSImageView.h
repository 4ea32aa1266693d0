#pragma once

#include "platform/views/NSView.h"

namespace orvane {

enum class NSImageScaling { scaleProportionallyDown, scaleAxesIndependently, scaleNone, scaleProportionallyUpOrDown };

/// Shows an image, centred, and a directional one mirrored while the view reads right to left. Its intrinsic size is
/// the image's; a screen reader sees it once it has a label.
class NSImageView : public NSView {
public:
    explicit NSImageView(Ref<NSImage> image = nullptr);

    const Ref<NSImage>& image() const { return image_; }
    void setImage(Ref<NSImage> image);
    void setImageScaling(NSImageScaling scaling);
    /// Shows the image in shades of grey.
    void setDesaturated(bool desaturated);

    CGSize intrinsicContentSize() const override;
    NSAccessibilityRole accessibilityRole() const override;

protected:
    void draw(CGContext& context) override;

private:
    CGRect imageRect() const;

    Ref<NSImage> image_;
    NSImageScaling imageScaling_ = NSImageScaling::scaleProportionallyDown;
    bool isDesaturated_ = false;
};

} // namespace orvane
