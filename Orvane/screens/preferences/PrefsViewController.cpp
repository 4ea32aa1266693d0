#include "Orvane/screens/preferences/PrefsViewController.h"

#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::preferencesPanel {

Ref<ScreenViewWithScroll> makeScreen(const Ref<NSView>& panel, const Reporting& reporting,
                                     const std::optional<std::string>& navigatorID) {
    const auto screen = ScreenViewWithScroll::create(false);
    RVOScreenHeaderView& header = *screen->screenHeaderView();
    // Without texts the header is its 38-point title bar alone.
    header.setupContent({});
    header.setupBackButton({.reporting = reporting, .navigatorId = navigatorID});
    header.hideBackButton();
    emplaceContentView(*screen->contentView(), panel, true);
    return screen;
}

} // namespace orvane::preferencesPanel
