#pragma once

#include "Orvane/screens/sidebar/LeftSidebarLayout.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {

/// A window that is not on the screen, with all of a page on show and posed for its picture.
Ref<NSWindow> stagePage(const PageEntry& entry, ManualClock& clock);

/// Writes `directory`/area/name.png. Throws when it can't.
void writeScreenshot(const PageEntry& entry, const std::filesystem::path& directory, CGFloat scale);

/// Writes `directory`/window.png, the gallery's whole window with the page on show, and `directory`/window-sliding.png,
/// the same half way through the slide to the next page, with or without the catalogue of pages. Throws when it can't.
void writeWindowScreenshots(const PageEntry& entry, LeftSidebarLayout sidebarLayout, bool showsCatalogue,
                            const std::filesystem::path& directory, CGFloat scale);

} // namespace orvane::gallery
