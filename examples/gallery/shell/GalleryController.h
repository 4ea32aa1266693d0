#pragma once

#include "examples/gallery/shell/GalleryPage.h"

namespace orvane {
class BRXStackButton;
}

namespace orvane::gallery {

/// The content of the gallery's window: a list of the pages and a choice of looks, beside the page on show.
class GalleryController final : public NSViewController {
public:
    static constexpr CGSize windowSize{1100, 720};

    GalleryController();

    void showPage(const PageEntry& entry);

private:
    void loadView() override;
    Ref<NSView> makePageList();
    Ref<NSView> makeLookControls();
    /// The page is built afresh after `change`, since views work some things out only once.
    Ref<NSView> makeLookControl(const std::string& name, const std::string& first, const std::string& second,
                                bool isSecond, std::function<void(bool isSecond)> change);

    std::vector<Ref<BRXStackButton>> items_;
    Ref<NSView> pageHolder_;
    const PageEntry* shownPage_ = nullptr;
};

} // namespace orvane::gallery
