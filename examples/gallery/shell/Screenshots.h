#pragma once

#include "examples/gallery/shell/GalleryPage.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {

/// A window that is not on the screen, with all of a page on show and posed for its picture.
Ref<NSWindow> stagePage(const PageEntry& entry, ManualClock& clock);

/// Writes `directory`/area/name.png. Throws when it can't.
void writeScreenshot(const PageEntry& entry, const std::filesystem::path& directory, CGFloat scale);

} // namespace orvane::gallery
