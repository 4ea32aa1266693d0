#pragma once

#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"

namespace orvane {

/// Every country that the system knows, in the user's language and alphabetical order, in a drop-down. The United
/// States are chosen at first. Read the choice back as a `CountrySelectionOption`.
///
/// - Shows: the chosen country in a drop-down, and the list of all while it is open.
/// - States: closed or open; one country chosen.
/// - Keys: those of the kit's drop-down.
/// - Accessibility: the drop-down's; each country is an option with an identifier of its name.
/// - Reports: none of its own; its owner reads the choice.
/// - Owner: the form that places its drop-down.
class RVOCountryPicker final : public Object {
public:
    RVOCountryPicker();

    /// To be placed in a form.
    const Ref<BRXDropdownMenu>& menu() const { return menu_; }

private:
    void setupOptions();

    Ref<BRXDropdownMenu> menu_ = make<BRXDropdownMenu>();
};

/// A country of the picker. It is told apart, shown and matched by its name.
class CountrySelectionOption final : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    CountrySelectionOption(std::string countryCode, std::string countryName)
        : countryCode(std::move(countryCode)), countryName(std::move(countryName)) {}

    /// As ISO 3166-1 has it, such as "US".
    const std::string countryCode;
    /// In the user's language, or the code where the language has no name for it.
    const std::string countryName;

    Value value() const override { return countryName; }
    std::string name() const override { return countryName; }
    BRXAccessibilityIdentifier accessibilityId() const override;
};

} // namespace orvane
