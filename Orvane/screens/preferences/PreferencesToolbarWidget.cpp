/*
 * Links a panel's sidebar entry to navigation in both directions. A click reports itself and asks
 * for the panel's route without touching the selection; the selection changes when a route is
 * checked against those the panel accepts.
 */
#include "Orvane/screens/preferences/PreferencesToolbarWidget.h"

#include "host/Halvex/navigation/Navigator.h"
#include "host/Halvex/navigation/Transition.h"

#include <algorithm>

namespace orvane::preferencesWidget {

void openPreferencesPanel(const Reporting& reporting, const PreferencesPanelInfo& info, NSAccessibility& sender) {
    reporting.reportButtonClick(sender);
    navigate({.route = info.route(), .transition = Transition::preferences});
}

Ref<PreferencesMenuItemView> makeEntry(std::shared_ptr<const PreferencesPanelInfo> info, const Reporting& reporting) {
    auto entry = make<PreferencesMenuItemView>(info);
    // Copies of the panel and the reporting, not the widget: the entry outlives nothing that it needs.
    entry->actionBlock = [info, reporting](BRXStatefulView& sender) { openPreferencesPanel(reporting, *info, sender); };
    return entry;
}

bool checkOwnershipAndActivate(PreferencesMenuItemView& entry, const std::string& route) {
    // Held in a local because the list is returned by value, and both iterators must come from the
    // same one. The match is exact, so a longer route that merely starts with a listed one isn't
    // owned.
    const auto routes = entry.info().validRoutes();
    const bool owns = std::find(routes.begin(), routes.end(), route) != routes.end();
    using enum PreferencesMenuItemView::SelectionState;
    entry.setSelectionState(owns ? on : off);
    entry.applySelectionStyle();
    return owns;
}

} // namespace orvane::preferencesWidget
