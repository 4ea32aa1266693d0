/*
 * Builds the frame around a preferences panel: a scrolling screen whose header is stripped to its
 * title bar and whose content view receives the panel's view.
 */
#include "Orvane/screens/preferences/PrefsViewController.h"

#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::preferencesPanel {

void setupPrefsHeader(RVOScreenHeaderView& header, const Reporting& reporting,
                      const std::optional<std::string>& navigatorID) {
    // Without texts the header is its 38-point title bar alone.
    header.setupContent({});
    header.setupBackButton({.reporting = reporting, .navigatorId = navigatorID});
    header.hideBackButton();
}

Ref<ScreenViewWithScroll> makeScreen(const Ref<NSView>& panel, const Reporting& reporting,
                                     const std::optional<std::string>& navigatorID) {
    auto screen = ScreenViewWithScroll::create(false);
    // The header and the content view are both parts of the screen, so the screen must exist
    // before either is filled.
    setupPrefsHeader(*screen->screenHeaderView(), reporting, navigatorID);
    emplaceContentView(*screen->contentView(), panel, true);
    return screen;
}

} // namespace orvane::preferencesPanel
