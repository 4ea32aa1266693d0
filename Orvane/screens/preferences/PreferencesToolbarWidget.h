#pragma once

#include "Orvane/screens/preferences/PreferencesMenuItemView.h"
#include "Orvane/screens/preferences/SelectableWidgetProtocol.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

namespace preferencesWidget {

/// Makes the entry of a panel, which reports a click and opens the panel with the preferences transition.
Ref<PreferencesMenuItemView> makeEntry(std::shared_ptr<const PreferencesPanelInfo> info, const Reporting& reporting);
/// What a click on an entry does, even on the current panel's: reports it and opens the panel.
void openPreferencesPanel(const Reporting& reporting, const PreferencesPanelInfo& info, NSAccessibility& sender);
/// Selects the entry when the panel owns the route, and deselects it otherwise.
bool checkOwnershipAndActivate(PreferencesMenuItemView& entry, const std::string& route);

} // namespace preferencesWidget

/// The controller of a preferences panel's sidebar entry. The host's navigator makes it, and asks it whether it owns
/// the current route; a click only opens the panel, and the selection follows from the next question.
template <PreferencesPanel Info>
///
/// - Shows: its `PreferencesMenuItemView`.
/// - States: selected while its panel owns the current route.
/// - Keys: those of its entry.
/// - Accessibility: that of its entry.
/// - Reports: each click through `Reporting`, before it opens the panel.
/// - Owner: the host's navigator, which makes it.
class PreferencesToolbarWidget : public ViewControllerBase, public SelectableWidgetProtocol {
public:
    PreferencesToolbarWidget(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                             ViewControllerSetupContext context)
        : ViewControllerBase(sharedServices, std::move(localCache), context),
          reporting_(*sharedServices, context.routeInfo) {}

    const Info& info() const { return info_; }

    bool checkOwnershipAndActivate(const std::string& route) override {
        return preferencesWidget::checkOwnershipAndActivate(entry(), route);
    }

    void updateLayout(LeftSidebarLayout layout) override { entry().updateLayout(layout); }

protected:
    void loadView() override { setView(preferencesWidget::makeEntry(std::make_shared<const Info>(info_), reporting_)); }

private:
    PreferencesMenuItemView& entry() { return static_cast<PreferencesMenuItemView&>(*view()); }

    Info info_;
    Reporting reporting_;
};

} // namespace orvane
