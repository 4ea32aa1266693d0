/*
 * Checks what image views draw by reading back pixels from a shown window. The pictures are drawn
 * by callbacks in plain red, so a test finds where a picture landed by looking for exactly that
 * colour. One test flips the reading direction and samples two points, the other measures the
 * whole red area for each scaling mode.
 */
#include "platform/graphics/CGPath.h"
#include "platform/views/NSImageView.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using ImageView = UITest;

constexpr std::uint32_t red = 0xff0000ff;

/// Red in its left half.
Ref<NSImage> pointingLeft(bool directional) {
    // The callback paints the same half whatever the reading direction, so any mirroring seen in
    // the test comes from the view.
    auto image = make<NSImage>(CGSize{20, 20}, [](CGContext& context, const CGRect&) {
        context.fill(CGPath::rect({0, 0, 10, 20}), NSColor(1, 0, 0, 1));
    });
    image->setDirectional(directional);
    return image;
}

TEST_F(ImageView, ADirectionalImageIsMirroredWhileTheViewReadsRightToLeft) {
    const auto plain = make<NSImageView>(pointingLeft(false));
    const auto directional = make<NSImageView>(pointingLeft(true));
    const auto content = make<NSView>();
    for (const auto& [view, x] : {std::pair{plain, 0}, {directional, 40}}) {
        content->addSubview(view);
        view->setFrame({static_cast<CGFloat>(x), 0, 20, 20});
    }
    show(content, {60, 20});
    // Samples the middle of each half, well away from the edge at 10 where the colours meet.
    const auto reds = [&](NSImageView& view) {
        return std::pair{pixel(view, {5, 10}) == red, pixel(view, {15, 10}) == red};
    };
    for (const auto& view : {plain, directional})
        EXPECT_EQ(reds(*view), (std::pair{true, false}));

    // The views are already on screen, so this also checks that a change of direction gets them
    // drawn anew. The plain image must stay as it was.
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    settle();
    EXPECT_EQ(reds(*plain), (std::pair{true, false}));
    EXPECT_EQ(reds(*directional), (std::pair{false, true}));
}

/// Where a 20 x 10 picture lands in views of 40 x 40 and 10 x 40, from the top left corner, in each mode.
TEST_F(ImageView, EachScalingModePlacesThePictureAsItsNameSays) {
    const auto picture = make<NSImage>(CGSize{20, 10}, [](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::rect(rect), NSColor::red());
    });
    // Expected areas are centred: at its own size the picture starts at (40 - 20) / 2 = 10 and (40
    // - 10) / 2 = 15. To fit a width of 10 it is halved to 10 x 5, starting at (40 - 5) / 2 =
    // 17.5. Unscaled, it is wider than the narrow view, which shows its middle 10 points.
    const struct {
        NSImageScaling scaling{};
        CGRect inRoomy, inNarrow;
    } cases[] = {
        {NSImageScaling::scaleProportionallyDown, {10, 15, 20, 10}, {0, 17.5, 10, 5}},
        {NSImageScaling::scaleProportionallyUpOrDown, {0, 10, 40, 20}, {0, 17.5, 10, 5}},
        {NSImageScaling::scaleAxesIndependently, {0, 0, 40, 40}, {0, 0, 10, 40}},
        {NSImageScaling::scaleNone, {10, 15, 20, 10}, {0, 15, 10, 10}},
    };
    const auto backdrop = make<NSView>();
    backdrop->layer()->setBackgroundColor(NSColor::white());
    const auto roomy = make<NSImageView>(picture), narrow = make<NSImageView>(picture);
    roomy->setFrame({0, 0, 40, 40});
    narrow->setFrame({50, 0, 10, 40});
    backdrop->addSubview(roomy);
    backdrop->addSubview(narrow);
    show(backdrop, {60, 40});

    // Finds the bounds of the red pixels inside the view's frame, relative to its top left corner.
    // The snapshot has two pixels to a point, so that an edge at 17.5 falls between pixels; the
    // right and bottom edges add the half point that the last pixel covers. With no red at all the
    // start values give a negative size, which matches no case.
    const auto covered = [&](NSView& view) {
        const CGImage shown = window().snapshot(2);
        const CGRect frame = placeIn(view, *backdrop);
        CGFloat left = 1e9, top = 1e9, right = -1, bottom = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const CGPoint point{x / 2.0, y / 2.0};
                if (!frame.contains(point) || rgba(shown.pixel(x, y)) != 0xFF0000FF)
                    continue;
                left = std::min(left, point.x), top = std::min(top, point.y);
                right = std::max(right, point.x + 0.5), bottom = std::max(bottom, point.y + 0.5);
            }
        }
        return CGRect{left - frame.minX(), top - frame.minY(), right - left, bottom - top};
    };
    for (const auto& [scaling, inRoomy, inNarrow] : cases) {
        roomy->setImageScaling(scaling);
        narrow->setImageScaling(scaling);
        settle();
        EXPECT_EQ(covered(*roomy), inRoomy) << static_cast<int>(scaling);
        EXPECT_EQ(covered(*narrow), inNarrow) << static_cast<int>(scaling);
    }
}

} // namespace
} // namespace orvane
