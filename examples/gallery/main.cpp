/*
 * Carries out one of five tasks that the command line can ask for: print the help, list the page
 * names, describe the pages, write screenshots or open the gallery's window. The checks in run go
 * in that order and the first that holds decides, so help wins over every other option. Both ways
 * of showing pages set up the display first, then apply the options, and only then make pages or a
 * window. Errors travel up as exceptions to main, which turns them into the exit status.
 */
#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/Screenshots.h"
#include "platform/views/NSApplication.h"

#include <iostream>

using namespace orvane;
using namespace orvane::gallery;

namespace {

int takeScreenshots(const GalleryOptions& options, const std::filesystem::path& directory) {
    NSApplication::useOffscreenDisplay();
    options.apply();
    const auto scale = options.scale.value_or(1);
    if (options.showsWindow) {
        writeWindowScreenshots(options.page ? *findPage(*options.page) : homePage(), options.sidebarLayout,
                               options.page.has_value(), directory, scale);
    } else {
        for (const PageEntry& entry : allPages()) {
            // Without a page asked for, value_or gives back the entry's own name, so the test
            // holds for each entry and all are written; with one, only the entry of that name
            // passes.
            if (entry.name == options.page.value_or(entry.name))
                writeScreenshot(entry, directory, scale);
        }
    }
    std::cout << "Screenshots are in " << std::filesystem::absolute(directory).string() << '\n';
    return 0;
}

int openWindow(const GalleryOptions& options) {
    if (options.scale)
        NSApplication::useScaleFactor(*options.scale);
    options.apply();
    // Without a page asked for, the gallery opens as the product would, on its dashboard, with the catalogue of pages
    // one click away.
    const auto controller = make<GalleryController>(options.sidebarLayout, options.page.has_value());
    const auto window = make<NSWindow>();
    window->setContentSize(GalleryController::openingSize(window->screen()));
    window->setContentViewController(controller);
    controller->showPage(options.page ? *findPage(*options.page) : homePage());
    window->makeKeyAndOrderFront();
    return NSApplication::shared().run();
}

int run(const GalleryOptions& options) {
    if (options.showsHelp) {
        std::cout << GalleryOptions::usage();
        return 0;
    }
    if (options.listsPages) {
        for (const PageEntry& entry : allPages())
            std::cout << entry.name << '\n';
        return 0;
    }
    if (options.describesPages) {
        // A summary comes from a page object, so each page is made here, and the offscreen display
        // has to be in place before the first one. The plain list of names above makes no page and
        // needs no display.
        NSApplication::useOffscreenDisplay();
        for (const PageEntry& entry : allPages())
            std::cout << entry.name << '\t' << entry.title << '\t' << entry.make()->summary() << '\n';
        return 0;
    }
    if (options.screenshotDirectory)
        return takeScreenshots(options, *options.screenshotDirectory);
    if (NSApplication::desktopHasDisplay())
        return openWindow(options);
    std::cerr << "There is no display, so the gallery writes screenshots instead.\n";
    return takeScreenshots(options, "screenshots");
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(GalleryOptions::parse(std::vector<std::string_view>(argv + 1, argv + argc)));
    } catch (const GalleryOptions::UsageError& error) {
        std::cerr << "gallery: " << error.what() << "\nTry --help.\n";
        return 2;
    } catch (const std::runtime_error& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 1;
    }
}
