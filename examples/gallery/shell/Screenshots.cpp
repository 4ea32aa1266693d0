/*
 * Saves pages as PNG files, alone or inside the whole gallery window, under a clock that moves
 * only when advanced, so that each picture catches a chosen moment. The clock is declared before
 * the windows that run on it and so outlives them.
 */
#include "examples/gallery/shell/Screenshots.h"

#include "examples/gallery/shell/GalleryController.h"
#include "platform/core/PinnedEnvironment.h"

namespace orvane::gallery {
namespace {

/// Long enough for what appears to have appeared.
constexpr TimeInterval settlingTime = 1.2;

// A page's name holds a slash, so "kit/menus" needs a directory "kit", made here.
void write(NSWindow& window, const std::filesystem::path& file, CGFloat scale) {
    std::filesystem::create_directories(file.parent_path());
    if (!window.snapshot(scale).writePNG(file))
        throw std::runtime_error("can't write " + file.string());
}

} // namespace

Ref<NSWindow> stagePage(const PageEntry& entry, ManualClock& clock) {
    const auto page = entry.make();
    auto window = make<NSWindow>(GalleryPage::standardSize);
    window->setContentViewController(page);
    clock.advance(settlingTime);
    // Asked for only now, as the page must first have settled at `standardSize`.
    window->setContentSize(page->screenshotSize());
    clock.advance(0);
    page->prepareForScreenshot();
    clock.advance(page->screenshotDelay());
    return window;
}

void writeScreenshot(const PageEntry& entry, const std::filesystem::path& directory, CGFloat scale) {
    ManualClock clock;
    const PinnedEnvironment environment;
    write(*stagePage(entry, clock), directory / (entry.name + ".png"), scale);
}

void writeWindowScreenshots(const PageEntry& entry, LeftSidebarLayout sidebarLayout, bool showsCatalogue,
                            const std::filesystem::path& directory, CGFloat scale) {
    ManualClock clock;
    const PinnedEnvironment environment;
    const auto controller = make<GalleryController>(sidebarLayout, showsCatalogue);
    const auto window = make<NSWindow>(GalleryController::windowSize);
    window->setContentViewController(controller);
    controller->showPage(entry);
    clock.advance(settlingTime);
    write(*window, directory / "window.png", scale);

    const auto& pages = allPages();
    const auto next = std::ranges::find(pages, entry.name, &PageEntry::name) + 1;
    // After the last page comes the first, so there is a page to slide to.
    controller->showPage(next == pages.end() ? pages.front() : *next);
    clock.advance(0);
    // Half of the slide, to show both pages under way.
    clock.advance(GalleryNavigator::slideDuration / 2);
    write(*window, directory / "window-sliding.png", scale);
    // Lets the slide finish before the window goes.
    clock.advance(settlingTime);
}

} // namespace orvane::gallery
