#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "platform/views/NSApplication.h"
#include "tests/support/HostTest.h"

namespace orvane::gallery {
namespace {

using GalleryControllerTest = HostTest;

TEST_F(GalleryControllerTest, TheSidebarSwitchesTheLookAndRebuildsThePage) {
    const auto controller = make<GalleryController>();
    NSView& root = *show(controller, GalleryController::windowSize).contentView();
    controller->showPage(*findPage("kit/theme"));
    settle();

    for (const auto name : {"Quorl", "Dark", "RTL"}) {
        const Weak<NSViewController> former = controller->children().at(0);
        click(*findNamed(root, name));
        EXPECT_FALSE(former) << name;
    }
    EXPECT_EQ(BRXTheme::brand(), BRXBrand::quorl);
    EXPECT_EQ(NSApplication::shared().effectiveAppearance(), NSAppearance::dark);
    EXPECT_EQ(placeIn(*controller->children().at(0)->view(), root), (CGRect{{}, GalleryPage::standardSize}));
    GalleryOptions{.appearance = NSAppearance::light}.apply();
}

} // namespace
} // namespace orvane::gallery
