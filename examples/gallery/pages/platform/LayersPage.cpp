/*
 * Shows what layers can paint by themselves: surfaces, gradients and masks, shapes, and images
 * under different scaling. surface(), gradient() and shape() each set a common look and then run
 * the caller's `style`, all through sample(), which makes the layer, holds it in a view and adds
 * the caption. Because `style` runs last, it can override any of the defaults. The callbacks run
 * before these functions return, so they may capture locals by reference.
 */
#include "UIToolKit/EmplacementRules.h"
#include "examples/gallery/pages/platform/Shapes.h"
#include "platform/layers/CAGradientLayer.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/views/NSImageView.h"

namespace orvane::gallery {
namespace {

using namespace shapes;

constexpr CGRect sampleBounds{0, 0, 96, 72};

/// A captioned layer of the given kind, after `style` has been at it.
template <class Layer = CALayer>
Ref<NSView> sample(std::string caption, const std::function<void(std::type_identity_t<Layer>&)>& style) {
    // Layer is either named by the caller or CALayer by default. The std::type_identity_t in the
    // signature keeps it from being deduced from `style`, which would fail for a lambda.
    const auto layer = make<Layer>();
    const auto view = holding(layer, sampleBounds.size);
    style(*layer);
    return captioned(view, std::move(caption));
}

Ref<NSView> surface(std::string caption, const std::function<void(CALayer&)>& style) {
    return sample(std::move(caption), [&](CALayer& layer) {
        layer.setBackgroundColor(accent());
        layer.setCornerRadius(12);
        style(layer);
    });
}

Ref<NSView> gradient(std::string caption, const std::function<void(CAGradientLayer&)>& style) {
    return sample<CAGradientLayer>(std::move(caption), [&](CAGradientLayer& layer) {
        layer.setColors({accent(), teal()});
        layer.setCornerRadius(12);
        style(layer);
    });
}

// The defaults are a translucent fill under a solid outline, so that both the filled area and the
// path itself can be seen. Half of the line's width of 2 lies outside the path, so a path needs an
// inset of at least 1 to stay within the sample.
Ref<NSView> shape(std::string caption, const CGPath& path, const std::function<void(CAShapeLayer&)>& style) {
    return sample<CAShapeLayer>(std::move(caption), [&](CAShapeLayer& layer) {
        layer.setPath(path);
        layer.setFillColor(accent().withAlphaComponent(0.25));
        layer.setStrokeColor(accent());
        layer.setLineWidth(2);
        style(layer);
    });
}

class LayersPage final : public CataloguePage {
public:
    LayersPage() : CataloguePage("Layers and drawing", "Every view is painted by a layer, sharply at any scale.") {}

private:
    void viewDidLoad() override {
        addSection("Surfaces", makeSurfaces());
        addSection("Gradients and masks", makeGradients());
        addSection("Shapes", makeShapes());
        addSection("Image scaling", makeImages());
    }

    static Ref<NSView> makeSurfaces() {
        return row({surface("Corners",
                            [](auto& layer) {
                                // Two corners that lie diagonally opposite keep the radius of 12
                                // set by surface(); the other two become square.
                                layer.setMaskedCorners({CACorner::minXMaxY, CACorner::maxXMinY});
                            }),
                    surface("Border",
                            [](auto& layer) {
                                layer.setBorderWidth(4);
                                layer.setBorderColor(amber());
                            }),
                    surface("Shadow",
                            [](auto& layer) {
                                // A layer's shadow has an opacity of 0 by default, so the radius
                                // alone would show nothing.
                                layer.setShadowOpacity(0.45);
                                layer.setShadowRadius(5);
                            }),
                    surface("Opacity", [](auto& layer) { layer.setOpacity(0.4); }),
                    surface("Transform",
                            [](auto& layer) {
                                // Turned and shrunk, the 96 by 72 layer takes up about 79 by 68,
                                // so it stays within its place in the row. With equal scale
                                // factors the order of the two steps makes no difference; with
                                // unequal ones it would.
                                layer.setTransform(
                                    CGAffineTransform::rotation(0.3).concatenating(CGAffineTransform::scale(0.7, 0.7)));
                            })},
                   32);
    }

    static Ref<NSView> makeGradients() {
        const auto starMask = make<CAShapeLayer>();
        // The shape mask needs no frame, since a path is drawn in the layer's coordinates whatever
        // its bounds are. The gradient below fills its bounds, so without a frame it would be
        // empty and hide all of the layer it masks.
        starMask->setPath(star(sampleBounds));
        const auto fadeMask = make<CAGradientLayer>();
        fadeMask->setFrame(sampleBounds);
        // A mask counts only by its alpha, so black stands for "shown" and clear for "hidden"; the
        // black itself is never seen.
        fadeMask->setColors({NSColor::clear(), NSColor::black()});
        return row({gradient("Axial", [](auto&) {}),
                    gradient("Three stops",
                             [](auto& layer) {
                                 layer.setColors({accent(), teal(), amber()});
                                 // Points are fractions of the layer's size: from the middle of
                                 // the left edge to the middle of the right one.
                                 layer.setStartPoint({0, 0.5});
                                 layer.setEndPoint({1, 0.5});
                             }),
                    gradient("Radial",
                             [](auto& layer) {
                                 layer.setType(CAGradientLayerType::radial);
                                 // For a radial gradient the start is the centre and the end sets
                                 // the reach in each direction, here half the size: an ellipse
                                 // with radii of 48 and 36 that touches all four edges.
                                 layer.setStartPoint({0.5, 0.5});
                                 layer.setEndPoint({1, 1});
                             }),
                    gradient("Shape mask", [&](auto& layer) { layer.setMask(starMask); }),
                    surface("Fading mask", [&](auto& layer) { layer.setMask(fadeMask); })},
                   32);
    }

    static Ref<NSView> makeShapes() {
        // A circle of 64 centred in 96 by 72 leaves 4 points above and below. The wider stroke of
        // 6 used for it takes 3 of them, so it just fits.
        const CGPath ring = CGPath::ellipse(sampleBounds.centered({64, 64}));
        const CGPath crossed = star(sampleBounds.insetBy(2, 2));
        // The first two samples use the same path and differ only in the fill rule. Where a path
        // winds twice round a point, the default rule fills it, as 2 isn't zero, while even-odd
        // leaves it empty, as 2 is even.
        return row({shape("Winding", crossed, [](auto&) {}),
                    shape("Even-odd", crossed, [](auto& layer) { layer.setFillRule(CGPathFillRule::evenOdd); }),
                    shape("Dashes", CGPath::roundedRect(sampleBounds.insetBy(1, 1), 12),
                          [](auto& layer) {
                              layer.setLineDashPattern({8, 5});
                          }),
                    shape("Part of a stroke", ring,
                          [](auto& layer) {
                              layer.setFillColor(NSColor::clear());
                              layer.setLineWidth(6);
                              layer.setLineCap(CGLineCap::round);
                              // Draws the first 70 percent of the path's length. The round caps
                              // reach another 3 points past either end, half the line's width.
                              layer.setStrokeEnd(0.7);
                          }),
                    shape("Cast shadow", crossed,
                          [](auto& layer) {
                              // The shadow follows the alpha of what the layer paints, so the
                              // default fill at 0.25 would cast only a faint one.
                              layer.setFillColor(accent());
                              layer.setShadowOpacity(0.5);
                          })},
                   32);
    }

    static Ref<NSView> makeImages() {
        const auto image = make<NSImage>(CGSize{40, 40}, [](CGContext& context, const CGRect& rect) {
            context.fill(CGPath::ellipse(rect), teal());
            context.fill(star(rect.insetBy(6, 6)), NSColor::white());
        });
        using enum NSImageScaling;
        // `inset` decides whether the image of 40 by 40 fits: the view is 88 wide and 72 - 2 x
        // inset high, so 64 for an inset of 4 and 24 for 24. Down thus shows 40 or 24 square, up
        // or down 64 square, and stretched 88 by 64.
        const auto scaled = [&](std::string caption, NSImageScaling scaling, CGFloat inset) {
            const auto view = make<NSImageView>(image);
            view->setImageScaling(scaling);
            // Needed for the unscaled image in the low view, where 40 points of height meet 24 and
            // the other 16 have to be cut off.
            view->layer()->setMasksToBounds(true);
            const auto area = well(sampleBounds.width(), sampleBounds.height());
            emplace(*area, view, HorizontalEmplacementRule::fullContent({4, 4}),
                    VerticalEmplacementRule::fullContent({inset, inset}), false);
            return captioned(area, std::move(caption));
        };
        return row({scaled("Its own size", scaleProportionallyDown, 4), scaled("Down", scaleProportionallyDown, 24),
                    scaled("Up or down", scaleProportionallyUpOrDown, 4),
                    scaled("Stretched", scaleAxesIndependently, 4), scaled("None, clipped", scaleNone, 24)},
                   32);
    }
};

const PageRegistration<LayersPage> registration("platform/layers");

} // namespace
} // namespace orvane::gallery
