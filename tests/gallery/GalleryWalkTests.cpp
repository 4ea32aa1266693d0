#include "GalleryLooks.h"
#include "PageTestName.h"
#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/Screenshots.h"
#include "tests/support/UITest.h"

namespace orvane::gallery {
namespace {

void expectFocusableViewsToBeNamed(NSWindow& window) {
    for (const auto& view : findAll(window.frameView())) {
        if (!view->canBecomeKeyView())
            continue;
        EXPECT_NE(view->accessibilityRole(), NSAccessibilityRole::unknown) << view->description() << " has no role";
        EXPECT_NE(view->accessibilityName(), "") << view->description() << " has no name";
    }
    for (const auto& attached : window.attachedWindows())
        expectFocusableViewsToBeNamed(*attached);
}

/// The fixture itself fails on a broken required constraint and on an object left alive.
class GalleryWalk : public UITest, public testing::WithParamInterface<PageEntry> {};

TEST_P(GalleryWalk, ShowsInEveryLook) {
    for (const GalleryOptions& look : everyLook()) {
        SCOPED_TRACE(lookName(look));
        look.apply();
        const auto staged = stagePage(GetParam(), clock());
        EXPECT_TRUE(staged->snapshot());
        expectFocusableViewsToBeNamed(*staged);
    }
}

TEST_P(GalleryWalk, SaysWhatItShows) {
    EXPECT_NE(GetParam().make()->summary(), "") << "The catalogue of pages has no line for it";
}

/// The whole window, in both of the sidebar's layouts.
class WindowWalk : public UITest, public testing::WithParamInterface<LeftSidebarLayout> {};

TEST_P(WindowWalk, ShowsInEveryLook) {
    for (const GalleryOptions& look : everyLook()) {
        look.apply();
        const auto controller = make<GalleryController>(GetParam());
        const auto window = make<NSWindow>(GalleryController::windowSize);
        window->setContentViewController(controller);
        controller->showPage(*findPage("screens/header"));
        advance(1);
        EXPECT_TRUE(window->snapshot());
        expectFocusableViewsToBeNamed(*window);
    }
}

INSTANTIATE_TEST_SUITE_P(Sidebar, WindowWalk, testing::Values(LeftSidebarLayout::big, LeftSidebarLayout::small),
                         [](const auto& info) {
                             return info.param == LeftSidebarLayout::big ? "WithTitles" : "IconsOnly";
                         });

INSTANTIATE_TEST_SUITE_P(Pages, GalleryWalk, testing::ValuesIn(allPages()), pageTestName);

} // namespace

void PrintTo(const PageEntry& entry, std::ostream* out) {
    *out << entry.name;
}

void PrintTo(const GalleryOptions& look, std::ostream* out) {
    *out << lookName(look);
}

} // namespace orvane::gallery
