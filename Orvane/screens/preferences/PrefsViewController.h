#pragma once

#include "Orvane/screens/views/ScreenViewWithScroll.h"
#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane {

namespace preferencesPanel {

/// The title bar alone, with a back button that stays hidden.
void setupPrefsHeader(RVOScreenHeaderView& header, const Reporting& reporting,
                      const std::optional<std::string>& navigatorID);
/// A scrolling screen with a bare title bar and the panel's view as its content.
Ref<ScreenViewWithScroll> makeScreen(const Ref<NSView>& panel, const Reporting& reporting,
                                     const std::optional<std::string>& navigatorID);

} // namespace preferencesPanel

/// The screen of one preferences panel. It makes the panel's own controller, `T`, with its own route, depth and route
/// information, and shows its view in a scrolling screen whose header has neither title nor visible back button.
template <std::derived_from<ViewControllerBase> T>
///
/// - Shows: the bare title bar over the panel's view, scrolling.
/// - States: none of its own.
/// - Keys: those of the panel.
/// - Accessibility: that of the panel's view.
/// - Reports: what the panel reports.
/// - Owner: the host's preferences navigator.
class PrefsViewController : public ViewControllerBase {
public:
    PrefsViewController(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                        ViewControllerSetupContext context)
        : ViewControllerBase(sharedServices, localCache, context), reporting_(*sharedServices, context.routeInfo),
          wrappedVC_(make<T>(sharedServices, localCache, context)) {}

    const Ref<T>& wrappedVC() const { return wrappedVC_; }

protected:
    void loadView() override {
        // A plain child: the panel hears of no navigator.
        addChild(wrappedVC_);
        setView(preferencesPanel::makeScreen(wrappedVC_->view(), reporting_, context().navigatorID));
    }

private:
    Reporting reporting_;
    Ref<T> wrappedVC_;
};

} // namespace orvane
