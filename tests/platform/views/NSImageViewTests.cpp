#include "platform/graphics/CGPath.h"
#include "platform/views/NSImageView.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using ImageView = UITest;

constexpr std::uint32_t red = 0xff0000ff;

/// Red in its left half.
Ref<NSImage> pointingLeft(bool directional) {
    const auto image = make<NSImage>(CGSize{20, 20}, [](CGContext& context, const CGRect&) {
        context.fill(CGPath::rect({0, 0, 10, 20}), NSColor(1, 0, 0, 1));
    });
    image->setDirectional(directional);
    return image;
}

TEST_F(ImageView, ADirectionalImageIsMirroredWhileTheViewReadsRightToLeft) {
    const auto plain = make<NSImageView>(pointingLeft(false));
    const auto directional = make<NSImageView>(pointingLeft(true));
    const auto tinted = make<NSImageView>(pointingLeft(true));
    tinted->setContentTintColor(NSColor(1, 0, 0, 1));
    const auto content = make<NSView>();
    for (const auto& [view, x] : {std::pair{plain, 0}, {directional, 40}, {tinted, 80}}) {
        content->addSubview(view);
        view->setFrame({static_cast<CGFloat>(x), 0, 20, 20});
    }
    show(content, {100, 20});
    const auto reds = [&](NSImageView& view) {
        return std::pair{pixel(view, {5, 10}) == red, pixel(view, {15, 10}) == red};
    };
    for (const auto& view : {plain, directional, tinted})
        EXPECT_EQ(reds(*view), (std::pair{true, false}));

    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    settle();
    EXPECT_EQ(reds(*plain), (std::pair{true, false}));
    EXPECT_EQ(reds(*directional), (std::pair{false, true}));
    EXPECT_EQ(reds(*tinted), (std::pair{false, true}));
}

} // namespace
} // namespace orvane
