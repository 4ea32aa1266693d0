#pragma once

#include "host/BrenvaUIKit/views/BRXGradientView.h"
#include "platform/layers/CAShapeLayer.h"

namespace orvane {

/// A large, faint gradient cut to a curved sliver, which reaches beyond the view's leading and top edges and scales
/// with the view. Purely decorative.
///
/// The artwork's design size is a 2134 x 2538 shape placed 1423 points before and 196 above a 1008 x 672 canvas.
///
/// - Shows: the faint sliver of gradient.
/// - States: none.
/// - Keys: none.
/// - Accessibility: none; it is decoration.
/// - Reports: none.
/// - Owner: the dashboard that lies over it.
class BackgroundLogoView : public NSView {
public:
    BackgroundLogoView();

    virtual void setupLogoShape();
    /// Cuts the sliver out of the gradient as it is now framed, mirrored in a right-to-left layout.
    virtual void updateLogoMask();

protected:
    void didConstruct() override;
    void layout() override;

private:
    Ref<BRXGradientView> backgroundShape_ = make<BRXGradientView>();
    Ref<CAShapeLayer> mask_ = make<CAShapeLayer>();
    Ref<NSLayoutConstraint> widthConstraint_;
    Ref<NSLayoutConstraint> heightConstraint_;
    Ref<NSLayoutConstraint> leadingConstraint_;
    Ref<NSLayoutConstraint> topConstraint_;
    CGFloat originalBackWidth_ = 2134;
    CGFloat originalBackHeight_ = 2538;
    CGFloat originalWidth_ = 1008;
    CGFloat originalHeight_ = 672;
    CGFloat originalLeftPadding_ = -1423;
    CGFloat originalTopPadding_ = -196;
};

// The logo isn't offered on other views: these add and remove nothing, and find no logo.

void addBackgroundLogo(NSView& view);
void removeBackgroundLogo(NSView& view);
NSView* backgroundLogoView(const NSView& view);

} // namespace orvane
