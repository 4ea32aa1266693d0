#include "PageTestName.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/Screenshots.h"
#include "tests/support/UITest.h"

namespace orvane::gallery {
namespace {

std::vector<PageEntry> kitPages() {
    std::vector<PageEntry> pages;
    std::ranges::copy_if(allPages(), std::back_inserter(pages),
                         [](const PageEntry& page) { return page.name.starts_with("kit/"); });
    return pages;
}

/// Pixels of which a channel differs by more than `tolerance`, the rounding of pictures composed in another order.
int differingPixels(const CGImage& one, const CGImage& other, int tolerance = 0) {
    if (one.width() != other.width() || one.height() != other.height())
        return -1;
    const auto differs = [tolerance](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
                return true;
        }
        return false;
    };
    int differing = 0;
    for (int row = 0; row < one.height(); ++row) {
        for (int column = 0; column < one.width(); ++column)
            differing += differs(rgba(one.pixel(column, row)), rgba(other.pixel(column, row)));
    }
    return differing;
}

/// The kit's controls look up their colours as they are drawn, so what is on show when the brand and the appearance
/// change looks as if it had been built in the new look.
class LookChange : public UITest, public testing::WithParamInterface<PageEntry> {};

TEST_P(LookChange, ReachesWhatIsOnShow) {
    GalleryOptions{.brand = BRXBrand::brenva, .appearance = NSAppearance::light}.apply();
    const auto shown = stagePage(GetParam(), clock());
    const CGImage before = shown->snapshot();
    GalleryOptions{.brand = BRXBrand::quorl, .appearance = NSAppearance::dark}.apply();
    settle();
    const CGImage changed = shown->snapshot();
    EXPECT_GT(differingPixels(changed, before), 0);
    EXPECT_EQ(differingPixels(changed, stagePage(GetParam(), clock())->snapshot()), 0);
}

INSTANTIATE_TEST_SUITE_P(KitPages, LookChange, testing::ValuesIn(kitPages()), pageTestName);

/// Every component looks up its colours as it is drawn, so turning dark reaches whatever is on show. Pages on which
/// things wander at random can't be compared, and say so by differing from themselves. A transition goes on showing
/// pictures of the looks it started with until it ends, so a page caught in the middle of one is left out.
class AppearanceChange : public UITest, public testing::WithParamInterface<PageEntry> {};

TEST_P(AppearanceChange, ReachesWhatIsOnShow) {
    constexpr int roundingTolerance = 2;
    if (GetParam().name == "screens/transitions-sliding")
        GTEST_SKIP() << "the page is caught in the middle of a transition";
    GalleryOptions{.appearance = NSAppearance::light}.apply();
    const auto shown = stagePage(GetParam(), clock());
    GalleryOptions{.appearance = NSAppearance::dark}.apply();
    settle();
    const CGImage changed = shown->snapshot(), fresh = stagePage(GetParam(), clock())->snapshot();
    if (differingPixels(fresh, stagePage(GetParam(), clock())->snapshot(), roundingTolerance) != 0)
        GTEST_SKIP() << "the page looks different each time";
    EXPECT_EQ(differingPixels(changed, fresh, roundingTolerance), 0);
}

INSTANTIATE_TEST_SUITE_P(AllPages, AppearanceChange, testing::ValuesIn(allPages()), pageTestName);

} // namespace
} // namespace orvane::gallery
