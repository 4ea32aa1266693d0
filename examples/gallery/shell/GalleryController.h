#pragma once

#include "Orvane/screens/preferences/PreferencesToolbarWidget.h"
#include "Orvane/screens/window/RVOTitleBarBackgroundController.h"
#include "examples/gallery/shell/GalleryHost.h"
#include "examples/gallery/shell/GalleryNavigator.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "examples/gallery/shell/GallerySidebar.h"
#include "examples/gallery/shell/LookPreferences.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "platform/views/NSScreen.h"

namespace orvane::gallery {

/// The content of the gallery's window: the window's title strip and background, the sidebar of pages and
/// preferences, and the screen that the gallery's navigator shows beside it.
///
/// The sidebar is the catalogue of the pages. A button at the end of the title strip shows and hides it, so that a
/// page such as the dashboard, which leads to the product's other screens itself, may have the whole window.
class GalleryController final : public NSViewController {
public:
    /// The sidebar's width and the title strip around a page of `GalleryPage::standardSize`.
    static constexpr CGSize windowSize{GallerySidebar::bigWidth + GalleryPage::standardSize.width,
                                       RVOTitleBarBackgroundController::height + GalleryPage::standardSize.height};

    /// The height of a window in which nothing of the dashboard scrolls, with the catalogue hidden.
    static constexpr CGFloat wholeDashboardHeight = 1256;
    /// What the desktop's own frame around a window may take of a screen's height: its title bar, and a border or a
    /// handle under it.
    static constexpr CGFloat desktopFrameHeight = 64;

    /// The size that the gallery's window opens at on `screen`: tall enough for the whole dashboard where the screen
    /// has the room, and no larger than what the screen leaves for windows where it hasn't.
    static CGSize openingSize(const std::optional<NSScreen>& screen);

    explicit GalleryController(LeftSidebarLayout sidebarLayout = LeftSidebarLayout::big, bool showsCatalogue = true);

    /// Asks the gallery's navigator for the page, which comes on a later turn.
    void showPage(const PageEntry& entry);

    /// The services that the screens are given.
    const Ref<GalleryHost>& host() const { return host_; }
    // Each loads the view.
    GalleryNavigator& navigator();
    GallerySidebar& sidebar();
    bool showsCatalogue() const { return showsCatalogue_; }
    void setShowsCatalogue(bool showsCatalogue);

private:
    void loadView() override;
    void installSidebar();
    void installCatalogueButton();
    /// The room that the sidebar takes from the screens.
    CGFloat leadingInset() const;
    Ref<NSViewController> makeScreen(const std::string& route, bool canGoBack);
    void routeDidChange(const std::string& route);
    /// Views work some things out only once, so what shows is built afresh.
    void lookDidChange();

    LeftSidebarLayout sidebarLayout_;
    bool showsCatalogue_;
    Ref<GalleryHost> host_ = make<GalleryHost>();
    Ref<RVOTitleBarBackgroundController> titleBar_ = make<RVOTitleBarBackgroundController>();
    Ref<PreferencesToolbarWidget<LookPreferences>> preferences_;
    Ref<GallerySidebar> sidebar_;
    Ref<NSView> container_;
    Ref<BRXTextButton> catalogueButton_;
    Ref<GalleryNavigator> navigator_;
    Disposable lookSubscription_;
};

} // namespace orvane::gallery
