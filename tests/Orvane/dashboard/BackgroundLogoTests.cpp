/*
 * Checks the size, position and mask of the large decorative shape that a logo view holds as its
 * one subview, and that the shape mirrors with the layout direction. Further tests cover a view
 * without a size, creation through the class registry, and helper functions called on a view of
 * another kind.
 */
#include "Orvane/dashboard/BackgroundLogoView.h"
#include "platform/views/NSViewClassRegistry.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using BackgroundLogo = UITest;

TEST_F(BackgroundLogo, TheShapeScalesWithTheViewAndReachesOutOfItsLeadingTopCorner) {
    const auto logo = make<BackgroundLogoView>();
    const struct {
        CGSize size;
        CGRect shape;
    } cases[] = {
        {{600, 400}, {-847.0, -116.7, 1270.2, 1510.7}},
        {{500, 500}, {-1058.8, -145.8, 1587.8, 1888.5}},
    };
    // The shape follows the height of the view: from 400 to 500 each of its values grows by 1.25,
    // such as 1270.2 to 1587.8, although the width shrinks. The same view is used for both sizes,
    // so the second round also tests that an existing shape is laid out again.
    for (const auto& [size, shape] : cases) {
        show(logo, size);
        const NSView& gradient = *logo->subviews().at(0);
        const CGRect placed = placeIn(gradient, *logo);
        EXPECT_NEAR(placed.minX(), shape.minX(), 1) << size.width;
        EXPECT_NEAR(placed.minY(), shape.minY(), 1) << size.width;
        EXPECT_NEAR(placed.width(), shape.width(), 1) << size.width;
        EXPECT_NEAR(placed.height(), shape.height(), 1) << size.width;
        // The sliver fits the shape as it is now.
        const auto& mask = dynamic_cast<const CAShapeLayer&>(*gradient.layer()->mask());
        const CGPoint start = mask.path().elements().at(0).point;
        EXPECT_NEAR(start.x, 0.92536 * shape.width(), 1) << size.width;
        EXPECT_NEAR(start.y, 0.96235 * shape.height(), 1) << size.width;
    }
    // The sliver shows by the leading top corner and leaves the trailing bottom one alone, on either side.
    const std::uint32_t leadingTop = pixel(*logo, {100, 480}), trailingBottom = pixel(*logo, {480, 20});
    // The view is 500 by 500 after the last round, and these points count y upwards, so 480 is
    // near the top. Right to left, x is mirrored: 100 becomes 400 and 480 becomes 20.
    EXPECT_NE(leadingTop, trailingBottom);
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_EQ(pixel(*logo, {400, 480}), leadingTop);
    EXPECT_EQ(pixel(*logo, {20, 20}), trailingBottom);
}

TEST_F(BackgroundLogo, AViewOfNoSizeHasNoShape) {
    const auto logo = make<BackgroundLogoView>();
    logo->layoutSubtreeIfNeeded();
    const NSView& gradient = *logo->subviews().at(0);
    EXPECT_EQ(gradient.frame(), CGRect{});
    // The mask is there even without a size, but its path encloses nothing.
    EXPECT_EQ(dynamic_cast<const CAShapeLayer&>(*gradient.layer()->mask()).path().boundingBox(), CGRect{});
}

TEST_F(BackgroundLogo, AHostMakesItByItsName) {
    const auto made = NSViewClassRegistry::makeView("BackgroundLogoView", {0, 0, 600, 400});
    const auto logo = made.as<BackgroundLogoView>();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->frame(), (CGRect{0, 0, 600, 400}));
    EXPECT_EQ(logo->subviews().size(), 1u) << "its shape is set up";
}

TEST_F(BackgroundLogo, OtherViewsGetNoLogo) {
    const auto view = make<NSView>();
    addBackgroundLogo(*view);
    EXPECT_TRUE(view->subviews().empty());
    EXPECT_EQ(backgroundLogoView(*view), nullptr);
    // Nothing was added, so this has to be a harmless call.
    removeBackgroundLogo(*view);
}

} // namespace
} // namespace orvane
