#pragma once

#include "examples/gallery/shell/GalleryPage.h"

namespace orvane::gallery {

class SidebarItem;

/// The content of the gallery's window: a list of the pages beside the one on show.
class GalleryController final : public NSViewController {
public:
    static constexpr CGSize windowSize{1100, 720};

    GalleryController();
    ~GalleryController() override;

    void showPage(const PageEntry& entry);

private:
    void loadView() override;
    Ref<NSView> makeSidebar();

    std::vector<Ref<SidebarItem>> items_;
    Ref<NSView> pageHolder_;
};

} // namespace orvane::gallery
