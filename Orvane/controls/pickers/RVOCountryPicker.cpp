/*
 * Builds the list of countries once, when the picker is constructed. Each country code that the
 * system lists becomes an option with its name in the current locale; the options are sorted in
 * two groups, handed to the menu, and one of them is then selected.
 */
#include "Orvane/controls/pickers/RVOCountryPicker.h"

#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Locale.h"
#include "platform/core/text/Strings.h"

#include <algorithm>

namespace orvane {

BRXAccessibilityIdentifier CountrySelectionOption::accessibilityId() const {
    return accessibilityIdentifiers::action(countryName, accessibilityIdentifiers::Role::option);
}

RVOCountryPicker::RVOCountryPicker() {
    menu_->apply(BRXComponentType::Control::Size::large);
    setupOptions();
}

void RVOCountryPicker::setupOptions() {
    const Locale locale = Locale::current();
    std::vector<Ref<CountrySelectionOption>> named, unnamed;
    Ref<CountrySelectionOption> preselection;
    for (const std::string& code : Locale::ISOCountryCodes()) {
        // A code without a name here goes by the code itself and is kept apart, so that bare codes
        // follow all the named countries instead of being sorted among them.
        const std::optional<std::string> name = locale.displayNameForCountryCode(code);
        const auto option = make<CountrySelectionOption>(code, name.value_or(code));
        (name ? named : unnamed).push_back(option);
        // Where the system lists no "US", this stays null, and null is what the menu gets as its
        // selection.
        if (!preselection && code == "US")
            preselection = option;
    }
    // Names in the user's language, which the comparison follows too.
    const auto byName = [](const auto& a, const auto& b) {
        return std::is_lt(localizedCompare(a->countryName, b->countryName));
    };
    std::ranges::stable_sort(named, byName);
    std::ranges::stable_sort(unnamed, byName);

    BRXMenuOptions options(named.begin(), named.end());
    options.insert(options.end(), unnamed.begin(), unnamed.end());
    menu_->setOptions(std::move(options));
    // The menu would otherwise fall back on its first option.
    menu_->setSelectedOption(preselection);
}

} // namespace orvane
