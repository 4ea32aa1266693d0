/*
 * Checks the layout, the pulsing and the accepted size of the loading banner. Placeholders are
 * read from the subviews of the controller's view, and their opacity from the presentation layer,
 * which follows a running animation. Stepping the test clock then shows how a pulse goes and when
 * it ends.
 */
#include "Orvane/Implementation/IPM/IPMBannerLoadingController.h"
#include "Orvane/Implementation/IPM/IPMBannerLoadingView.h"
#include "Orvane/Implementation/IPM/IPMSizeValidator.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::Each;
using testing::ElementsAre;

class BannerSkeleton : public HostTest {
protected:
    std::vector<CGRect> frames() {
        std::vector<CGRect> frames;
        for (const auto& placeholder : controller_->view()->subviews())
            frames.push_back(placeIn(*placeholder, *controller_->view()));
        return frames;
    }

    /// The opacity on show of each placeholder, or -1 where none pulses.
    std::vector<double> opacities() {
        std::vector<double> opacities;
        for (const auto& placeholder : controller_->view()->subviews()) {
            CALayer& layer = *placeholder->layer();
            // Rounding to two decimals lets the values be compared exactly, and -1 cannot be
            // mistaken for an opacity.
            opacities.push_back(layer.animationForKey(IPMBannerLoadingView::flashKey)
                                    ? std::round(layer.presentation()->opacity() * 100) / 100
                                    : -1);
        }
        return opacities;
    }

    Ref<IPMBannerLoadingController> controller_ = make<IPMBannerLoadingController>();
};

TEST_F(BannerSkeleton, ItOutlinesAnIconATitleAndASubtitle) {
    const auto screen = views::make();
    addAutolayoutSubviews(*screen, {controller_->view()});
    NSLayoutConstraint::activate({
        controller_->view()->widthAnchor() == IPMSizeValidator::bannerSize.width,
        controller_->view()->heightAnchor() == IPMSizeValidator::bannerSize.height,
    });
    place(screen);
    // An icon 48 high at 34 is centred in the height of 116. The title starts level with its top,
    // and the subtitle ends level with its bottom, at 66 + 16 = 82.
    EXPECT_THAT(frames(), ElementsAre(CGRect{34, 34, 48, 48}, CGRect{128, 34, 318, 20}, CGRect{128, 66, 384, 16}));
    EXPECT_EQ(controller_->view().as<IPMBannerLoadingView>()->style().background(), NSColor::clear());
}

TEST_F(BannerSkeleton, ItPulsesWhileOnScreenAndStartsAfreshEachTime) {
    const auto screen = views::make();
    show(screen, {816, 116});
    EXPECT_THAT(opacities(), Each(-1));

    for (int appearance = 0; appearance < 2; ++appearance) {
        SCOPED_TRACE(appearance);
        addAutolayoutSubviews(*screen, {controller_->view()});
        settle();
        EXPECT_THAT(opacities(), Each(1.0));
        // A cycle takes two seconds: from 1 down to 0.2 in the first, and back up in the second.
        advance(0.5);
        EXPECT_THAT(opacities(), Each(0.6));
        advance(0.5);
        EXPECT_THAT(opacities(), Each(0.2));
        advance(1);
        EXPECT_THAT(opacities(), Each(1.0));
        // Leaves part way through a cycle, at about 0.44, so the next appearance shows whether the
        // pulse starts over at 1.
        advance(0.7);

        controller_->view()->removeFromSuperview();
        settle();
        EXPECT_THAT(opacities(), Each(-1));
    }
}

TEST_F(BannerSkeleton, ThePulseEndsAfterAHundredCycles) {
    show(controller_, {816, 116});
    // A hundred cycles of two seconds end at 200. At 199.9 the opacity is back to 0.92; at 200.1
    // the animation is gone.
    advance(199.9);
    EXPECT_THAT(opacities(), Each(testing::Gt(0.9)));
    advance(0.2);
    EXPECT_THAT(opacities(), Each(-1));
}

TEST(BannerSizeValidator, OnlyTheExactBannerSizePasses) {
    const auto validator = IPMSizeValidator::createBannerValidator();
    // The wrong sizes miss by one in a single direction, swap the sides or are empty, so a
    // tolerance or a comparison of areas would not do.
    for (const auto& [size, passes] : {std::pair{CGSize{816, 116}, true},
                                       {CGSize{815, 116}, false},
                                       {CGSize{816, 117}, false},
                                       {CGSize{116, 816}, false},
                                       {CGSize{0, 0}, false}}) {
        EXPECT_EQ(validator->isValid(size), passes) << size.width << " x " << size.height;
    }
}

} // namespace
} // namespace orvane
