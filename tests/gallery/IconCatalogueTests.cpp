/*
 * Draws the catalogue's icons and checks their names, sizes and clear edges, and that pictures
 * don't repeat, with one exception.
 */
#include "examples/gallery/samples/IconSamples.h"
#include "tests/support/UITest.h"

#include <set>

namespace orvane {
namespace {

CGImage enlarged(const BRXVectorImage& image) {
    return images::vector(image)->cgImage(10);
}

using IconCatalogueTest = UITest;

TEST_F(IconCatalogueTest, EachIconHasItsOwnNameAndPictureAndStaysOnItsCanvas) {
    const auto icons = gallery::catalogueIcons();
    std::set<std::string> names;
    // The dummy image goes in first, so an icon drawn just like it counts as a repeat.
    std::vector<CGImage> pictures{enlarged(vectorImages::dummyImage())};
    for (const BRXVectorImage& icon : icons) {
        SCOPED_TRACE(icon.name());
        names.insert(icon.name());
        const CGFloat side = icon.name().starts_with("ic_48") ? 48 : 24;
        EXPECT_EQ(icon.size(), (CGSize{side, side}));

        const CGImage picture = enlarged(icon);
        // Counted before the picture joins the list, or each icon would match itself.
        EXPECT_EQ(std::ranges::count(pictures, picture), icon.name() == "ic_24_visibility_off" ? 1 : 0);
        pictures.push_back(picture);

        // One index walks all four sides, as the canvas is square.
        double onEdge = 0;
        for (int i = 0, last = picture.width() - 1; i <= last; ++i)
            onEdge += picture.pixel(i, 0).alpha + picture.pixel(i, last).alpha + picture.pixel(0, i).alpha +
                      picture.pixel(last, i).alpha;
        EXPECT_EQ(onEdge, 0);
    }
    // A repeated name adds nothing to the set.
    EXPECT_EQ(names.size(), 52u);
}

} // namespace
} // namespace orvane
