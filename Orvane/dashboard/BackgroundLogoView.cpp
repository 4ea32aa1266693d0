/*
 * Draws a faint gradient through a curved mask and registers the view under its class name.
 * Construction creates the gradient, its mask layer and four constraints whose constants are still
 * zero. Every layout pass then derives the real constants from the view's size, lays out the
 * gradient and cuts the mask to the resulting frame, so the mask fits only once a layout has run.
 */
#include "Orvane/dashboard/BackgroundLogoView.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSViewClassRegistry.h"

namespace orvane {
namespace {

/// Hosts reach the view by its name only.
const bool registered = (NSViewClassRegistry::registerClass("BackgroundLogoView",
                                                            [](const CGRect& frame) -> Ref<NSView> {
                                                                // The constructor takes no frame and starts from an
                                                                // empty rectangle, so the requested one is set here.
                                                                const auto logo = make<BackgroundLogoView>();
                                                                logo->setFrame(frame);
                                                                return logo;
                                                            }),
                         true);

} // namespace

BackgroundLogoView::BackgroundLogoView() : NSView(CGRect{}) {}

void BackgroundLogoView::didConstruct() {
    NSView::didConstruct();
    setupLogoShape();
}

void BackgroundLogoView::setupLogoShape() {
    const NSColor near = BRXThemedColor{brx::main().withAlphaComponent(0.4), colors::rgb(0x161513, 0.6)};
    const NSColor far = BRXThemedColor{brx::main().withAlphaComponent(0.01), colors::rgb(0x36342E, 0.4)};
    backgroundShape_->style().apply(
        {.linearSettings = BRXLinearGradientSettings{BRXGradient{{near, far}}, {0, 1}, {0, 0.8}, 1.0}});

    // Width and the two offsets start at 0 and are kept as members because layout() rewrites their
    // constants. The height needs no update: it is tied to the width by 2538 / 2134.
    widthConstraint_ = backgroundShape_->widthAnchor() == 0;
    heightConstraint_ = backgroundShape_->heightAnchor() ==
                        backgroundShape_->widthAnchor() * (originalBackHeight_ / originalBackWidth_);
    leadingConstraint_ = backgroundShape_->leadingAnchor() == leadingAnchor() + 0;
    topConstraint_ = backgroundShape_->topAnchor() == topAnchor() + 0;
    addAutolayoutSubviews(*this, {backgroundShape_});
    NSLayoutConstraint::activate({widthConstraint_, heightConstraint_, leadingConstraint_, topConstraint_});
    backgroundShape_->layer()->setMask(mask_);
}

// At the design size of 1008 x 672 this gives a width of 2134, a leading offset of -1423 and a top
// offset of -196. A wide view of 2016 x 1000 doubles them to 4268, -2846 and -392. A view at least
// as tall as it is wide is treated as 1.5 times its height in width, so 600 x 800 counts as 1200
// wide and gives about 2540.
void BackgroundLogoView::layout() {
    NSView::layout();
    const CGFloat ratio = originalBackWidth_ / originalWidth_;
    const auto [width, height] = frame().size;
    const CGFloat shapeWidth = height >= width ? ratio * height * originalWidth_ / originalHeight_ : ratio * width;
    // The constraints are null until setupLogoShape() has made them, hence the tests.
    if (widthConstraint_)
        widthConstraint_->setConstant(shapeWidth);
    if (leadingConstraint_)
        leadingConstraint_->setConstant(shapeWidth * originalLeftPadding_ / originalBackWidth_);
    if (topConstraint_)
        topConstraint_->setConstant(shapeWidth * originalBackHeight_ / originalBackWidth_ * originalTopPadding_ /
                                    originalBackHeight_);
    // The shape takes its new frame now, so that the mask fits it at once rather than at the next layout.
    layoutSubtreeIfNeeded();
    updateLogoMask();
}

void BackgroundLogoView::updateLogoMask() {
    const CGRect frame = backgroundShape_->frame();
    const CGFloat w = frame.width(), h = frame.height();
    // The artwork leans on the leading edge, which is the right one in a right-to-left layout.
    const bool mirrors = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    // Turns fractions of the shape into points. In a shape 2134 wide, x = 0.92536 lands at about
    // 1975, or at about 159 when mirrored.
    const auto at = [&](CGFloat x, CGFloat y) { return CGPoint{mirrors ? w - x * w : x * w, y * h}; };
    CGPath path;
    path.move(at(0.92536, 0.96235));
    path.addCurve(at(0.93328, 0.70502), at(1.02159, 0.8969), at(1.02535, 0.77457));
    path.addLine(at(0, 0));
    path.addLine(at(0.62451, 0.91504));
    path.addCurve(at(0.92536, 0.96235), at(0.68612, 1.00532), at(0.82913, 1.02781));
    path.closeSubpath();
    // A change to a standalone layer's frame animates by default, which would let the mask trail
    // behind the gradient while the view is resized.
    CATransaction::withoutActions([&] {
        // A mask is placed in the coordinates of the layer it cuts, so only the size is taken from
        // the shape's frame and the origin stays zero.
        mask_->setFrame({{}, frame.size});
        mask_->setPath(path);
    });
}

void addBackgroundLogo(NSView&) {}

void removeBackgroundLogo(NSView&) {}

// The result is null for any view, so a caller must test it.
NSView* backgroundLogoView(const NSView&) {
    return nullptr;
}

} // namespace orvane
