#include "examples/gallery/shell/Screenshots.h"

#include "platform/core/PinnedEnvironment.h"

namespace orvane::gallery {
namespace {

/// Long enough for what appears to have appeared.
constexpr TimeInterval settlingTime = 1.2;

} // namespace

Ref<NSWindow> stagePage(const PageEntry& entry, ManualClock& clock) {
    const auto page = entry.make();
    const auto window = make<NSWindow>(GalleryPage::standardSize);
    window->setContentViewController(page);
    clock.advance(settlingTime);
    window->setContentSize(page->screenshotSize());
    clock.advance(0);
    page->prepareForScreenshot();
    clock.advance(settlingTime);
    return window;
}

void writeScreenshot(const PageEntry& entry, const std::filesystem::path& directory, CGFloat scale) {
    const auto file = directory / (entry.name + ".png");
    std::filesystem::create_directories(file.parent_path());
    ManualClock clock;
    const PinnedEnvironment environment;
    if (!stagePage(entry, clock)->snapshot(scale).writePNG(file))
        throw std::runtime_error("can't write " + file.string());
}

} // namespace orvane::gallery
