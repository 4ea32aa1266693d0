#include "examples/gallery/shell/GalleryScreen.h"

#include "Orvane/screens/navigation/NavigatorHooks.h"
#include "Orvane/screens/views/ScreenView.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/shell/GalleryNavigator.h"

namespace orvane::gallery {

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
