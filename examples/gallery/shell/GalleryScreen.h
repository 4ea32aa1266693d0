#pragma once

#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane::gallery {

/// One screen of the gallery's window: a page under a title strip with its back button, or the preferences. It spans
/// the whole window, under the sidebar, and keeps what it shows clear of the sidebar.
///
/// What it shows is its plain child, which hears of the navigator through it.
class GalleryScreen final : public ViewControllerBase {
public:
    struct Settings {
        Ref<NSViewController> content;
        /// A title strip over the content, with a back button to the screen before.
        bool hasHeader = true;
        /// Whether the back button shows.
        bool canGoBack = false;
        /// The room that the sidebar takes.
        CGFloat leadingInset = 0;
    };

    GalleryScreen(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                  ViewControllerSetupContext context, Settings settings);

    const Ref<NSViewController>& content() const { return settings_.content; }
    void setLeadingInset(CGFloat inset);

    void willAddToNavigator() override;
    void screenTransitionDidEnd() override;
    void willRemoveFromNavigator() override;
    void didRemoveFromNavigator() override;

protected:
    void loadView() override;

private:
    Settings settings_;
    Ref<NSLayoutConstraint> leadingInset_;
};

} // namespace orvane::gallery
