/*
 * Assembles the window's content and keeps its parts in step as the route, the look or the
 * catalogue's visibility changes. Page requests go to the navigator, which calls back to
 * makeScreen for the new screen and to routeDidChange for the sidebar's selection and the window's
 * title. sidebarLayout_ and showsCatalogue_ outlive the views built from them, so a look change
 * can rebuild the sidebar and the button in the same state. The navigator and the sidebar exist
 * only once loadView has run, which is why their accessors call view() first.
 */
#include "examples/gallery/shell/GalleryController.h"

#include "Orvane/screens/preferences/PrefsViewController.h"
#include "Orvane/screens/window/ORVWindowBackgroundView.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/shell/GalleryScreen.h"
#include "examples/gallery/shell/LookPanel.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {
namespace {

using enum NSLayoutAttribute;

ViewControllerSetupContext screenContext(const std::string& route) {
    return SampleHost::context(route).with({.navigatorID = GalleryNavigator::navigatorID});
}

/// It says what a click does.
std::string catalogueButtonTitle(bool showsCatalogue) {
    return showsCatalogue ? "Hide catalogue" : "Catalogue";
}

} // namespace

// Without a screen the height stays at 1256. A screen with 1080 points visible gives 1016 (1080 -
// 64); one with 1440 leaves 1376, more than is needed, so the height is 1256 again. The width is
// limited by the screen alone, with nothing taken off for the frame.
CGSize GalleryController::openingSize(const std::optional<NSScreen>& screen) {
    CGSize size{windowSize.width, wholeDashboardHeight};
    if (screen) {
        size.width = std::min(size.width, screen->visibleFrame.width());
        size.height = std::min(size.height, screen->visibleFrame.height() - desktopFrameHeight);
    }
    return size;
}

// preferences_ can be given host_ here because members are initialised in the order of their
// declaration, and host_ is declared earlier.
GalleryController::GalleryController(LeftSidebarLayout sidebarLayout, bool showsCatalogue)
    : sidebarLayout_(sidebarLayout), showsCatalogue_(showsCatalogue),
      preferences_(make<PreferencesToolbarWidget<LookPreferences>>(host_, host_, screenContext("sidebar"))),
      container_(views::make()) {}

void GalleryController::loadView() {
    const auto root = ORVWindowBackgroundView::create();
    titleBar_->setSharedServices(host_);
    addChild(titleBar_);
    addChild(preferences_);
    // With icons alone the entry shows no title to go by.
    preferences_->view()->setAccessibilityLabel(preferences_->info().title());
    // From the back: the title strip, the screens, which reach up into the strip, and the sidebar under the strip.
    emplaceContentView(*root, titleBar_->view(), {top, leading, trailing}, false);
    emplaceContentView(*root, container_, false);
    // Both install methods reach the root through view(), so it has to be set before they run.
    setView(root);
    installSidebar();
    installCatalogueButton();

    // Made after the sidebar, which routeDidChange updates. Until this line navigator_ is null,
    // and installSidebar checks for that.
    navigator_ = make<GalleryNavigator>(*container_, *this, weakly(this, &GalleryController::makeScreen));
    navigator_->onRouteChange = weakly(this, &GalleryController::routeDidChange);
    lookSubscription_ = host_->lookDidChange()->observe(weakly(this, [this](auto&) { lookDidChange(); }));
}

// Runs at load and again after each look change, so it takes out the old sidebar before it adds a
// new one.
void GalleryController::installSidebar() {
    if (sidebar_)
        sidebar_->removeFromSuperview();
    sidebar_ = make<GallerySidebar>(*preferences_, sidebarLayout_);
    sidebar_->setHidden(!showsCatalogue_);
    sidebar_->onLayoutChange = weakly(this, [this](LeftSidebarLayout layout) {
        // Remembered here so that a sidebar rebuilt later opens in the layout last chosen, and so
        // that leadingInset() below already counts with it.
        sidebarLayout_ = layout;
        if (const auto screen = navigator_ ? navigator_->screen().as<GalleryScreen>() : nullptr)
            screen->setLeadingInset(leadingInset());
    });
    NSView& root = *view();
    root.addSubview(sidebar_);
    NSLayoutConstraint::activate({
        sidebar_->topAnchor() == root.topAnchor() + RVOTitleBarBackgroundController::height,
        sidebar_->leadingAnchor() == root.leadingAnchor(),
        sidebar_->bottomAnchor() == root.bottomAnchor(),
    });
    // The constructor isn't given a route, so a rebuilt sidebar has the current one selected here.
    // At load there is no navigator to ask yet.
    if (navigator_)
        sidebar_->select(navigator_->route());
}

void GalleryController::installCatalogueButton() {
    if (catalogueButton_)
        catalogueButton_->removeFromSuperview();
    catalogueButton_ = make<BRXTextButton>(BRXTextButton::Settings{
        .title = catalogueButtonTitle(showsCatalogue_),
        .style = BRXComponentType::Control::Style::plain,
        .size = BRXComponentType::Control::Size::small,
        .accessibilityId = "catalogue",
        .action = weakly(this, [this](auto&) { setShowsCatalogue(!showsCatalogue_); }),
    });
    NSView& root = *view();
    addAutolayoutSubviews(root, {catalogueButton_});
    NSLayoutConstraint::activate({
        catalogueButton_->centerYAnchor() == root.topAnchor() + RVOTitleBarBackgroundController::height / 2,
        catalogueButton_->trailingAnchor() == root.trailingAnchor() - 12,
    });
}

CGFloat GalleryController::leadingInset() const {
    return showsCatalogue_ ? GallerySidebar::width(sidebarLayout_) : 0;
}

void GalleryController::setShowsCatalogue(bool showsCatalogue) {
    // Set before view(), so that a view first loaded by this call is built in the new state. After
    // view() the sidebar, the button and the navigator used below all exist.
    showsCatalogue_ = showsCatalogue;
    view();
    sidebar_->setHidden(!showsCatalogue);
    catalogueButton_->setTitle(catalogueButtonTitle(showsCatalogue));
    if (const auto screen = navigator_->screen().as<GalleryScreen>())
        screen->setLeadingInset(leadingInset());
    if (showsCatalogue)
        sidebar_->select(navigator_->route());
}

GalleryNavigator& GalleryController::navigator() {
    view();
    return *navigator_;
}

GallerySidebar& GalleryController::sidebar() {
    view();
    return *sidebar_;
}

void GalleryController::showPage(const PageEntry& entry) {
    navigator().navigate({.route = entry.name, .completionHandler = [](bool) {}});
}

// Expects the preferences route or the name of a registered page, the two cases that
// GalleryNavigator::handlesRoute accepts. The inset is read as the screen is made, so a request
// that waited while the catalogue was hidden still gets the inset of that moment.
Ref<NSViewController> GalleryController::makeScreen(const std::string& route, bool canGoBack) {
    const bool isPreferences = route == GalleryNavigator::preferencesRoute;
    const auto context = screenContext(route);
    Ref<NSViewController> content;
    if (isPreferences)
        content = make<PrefsViewController<LookPanel>>(host_, host_, context);
    else
        content = findPage(route)->make();
    return make<GalleryScreen>(
        host_, host_, context,
        GalleryScreen::Settings{
            .content = content, .hasHeader = !isPreferences, .canGoBack = canGoBack, .leadingInset = leadingInset()});
}

// The title carries a page's route unchanged, as in "Orvane Gallery – dashboard/home". While the
// view is in no window, only the sidebar's selection changes.
void GalleryController::routeDidChange(const std::string& route) {
    sidebar_->select(route);
    if (NSWindow* window = view()->window()) {
        const bool isPreferences = route == GalleryNavigator::preferencesRoute;
        window->setTitle("Orvane Gallery \u2013 " + (isPreferences ? LookPreferences().title() : route));
    }
}

// The sidebar and the button are replaced immediately, while the screen takes its turn in the
// navigator's queue.
void GalleryController::lookDidChange() {
    titleBar_->setSharedServices(host_);
    installSidebar();
    installCatalogueButton();
    navigator_->reload();
}

} // namespace orvane::gallery
