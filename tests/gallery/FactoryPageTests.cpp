/*
 * Checks on the factory page that a switch, a help button and a delete button share one middle
 * line, whatever their heights.
 */
#include "examples/gallery/shell/GalleryPage.h"
#include "tests/support/host/HostTest.h"

namespace orvane::gallery {
namespace {

using FactoryPage = HostTest;

TEST_F(FactoryPage, TheSmallControlsOfDifferentHeightsStandOnOneMiddleLine) {
    NSView& root = *show(findPage("foundation/factory")->make(), GalleryPage::standardSize).contentView();
    settle();
    const auto toggle = findNamed(root, "Web shield"), help = findNamed(root, "About the web shield"),
               remove = findNamed(root, "Delete");
    ASSERT_TRUE(toggle && help && remove);
    // Controls of equal height would share a middle line even if they were aligned by their tops.
    ASSERT_NE(toggle->frame().height(), help->frame().height());
    const CGFloat middle = placeIn(*toggle, root).midY();
    EXPECT_EQ(placeIn(*help, root).midY(), middle);
    EXPECT_EQ(placeIn(*remove, root).midY(), middle);
}

} // namespace
} // namespace orvane::gallery
