#include "examples/gallery/shell/GalleryScreen.h"

#include "Orvane/screens/navigation/NavigatorHooks.h"
#include "Orvane/screens/views/ScreenView.h"
#include "UIToolKit/ViewTree.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/shell/GalleryNavigator.h"
#include "examples/gallery/shell/GalleryPage.h"

namespace orvane::gallery {
namespace {

/// The header nearest the top of the view's tree, which is the screen's own rather than one of a sample inside it.
RVOScreenHeaderView* outermostHeader(const NSView& view) {
    RVOScreenHeaderView* found = nullptr;
    enumSubviews(view, [&](NSView& subview) {
        found = dynamic_cast<RVOScreenHeaderView*>(&subview);
        return found != nullptr;
    });
    return found;
}

} // namespace

GalleryScreen::GalleryScreen(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                             ViewControllerSetupContext context, Settings settings)
    : ViewControllerBase(std::move(sharedServices), std::move(localCache), std::move(context)),
      settings_(std::move(settings)) {}

void GalleryScreen::setLeadingInset(CGFloat inset) {
    settings_.leadingInset = inset;
    if (leadingInset_)
        leadingInset_->setConstant(inset);
}

void GalleryScreen::loadView() {
    addChild(settings_.content);
    Ref<NSView> room;
    if (settings_.hasHeader) {
        const auto screen = ScreenView::create(false);
        RVOScreenHeaderView& header = *screen->screenHeaderView();
        // The title strip alone: the page has a heading of its own.
        header.setupContent({});
        header.setupBackButton({.reporting = Reporting(*sharedServices(), context().routeInfo),
                                .navigatorId = GalleryNavigator::navigatorID});
        header.backButton()->setHidden(!settings_.canGoBack);
        room = screen->contentView();
        setView(screen);
    } else {
        room = views::make();
        setView(room);
    }
    const Ref<NSView> shown = settings_.content->view();
    // Under the title strip, a product screen's header would leave the room of a second one empty above its title.
    if (const auto page = settings_.content.as<GalleryPage>(); settings_.hasHeader && page && page->isProductScreen()) {
        if (RVOScreenHeaderView* header = outermostHeader(*shown))
            header->hideTitlebarView();
    }
    shown->setTranslatesAutoresizingMaskIntoConstraints(false);
    room->addSubview(shown);
    leadingInset_ = shown->leadingAnchor() == room->leadingAnchor() + settings_.leadingInset;
    NSLayoutConstraint::activate({
        shown->topAnchor() == room->topAnchor(),
        shown->bottomAnchor() == room->bottomAnchor(),
        shown->trailingAnchor() == room->trailingAnchor(),
        leadingInset_,
    });
}

void GalleryScreen::willAddToNavigator() {
    propagateWillAddToNavigator(*this);
}

void GalleryScreen::screenTransitionDidEnd() {
    propagateScreenTransitionDidEnd(*this);
}

void GalleryScreen::willRemoveFromNavigator() {
    propagateWillRemoveFromNavigator(*this);
}

void GalleryScreen::didRemoveFromNavigator() {
    propagateDidRemoveFromNavigator(*this);
}

} // namespace orvane::gallery
