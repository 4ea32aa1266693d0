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

int differingPixels(const CGImage& one, const CGImage& other) {
    if (one.width() != other.width() || one.height() != other.height())
        return -1;
    int differing = 0;
    for (int row = 0; row < one.height(); ++row) {
        for (int column = 0; column < one.width(); ++column)
            differing += rgba(one.pixel(column, row)) != rgba(other.pixel(column, row));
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

} // namespace
} // namespace orvane::gallery
