/*
 * Builds country and time pickers and compares what their menus hold with what the pickers report.
 * The country tests swap the current locale or the list of country codes before making the picker,
 * then read option names in menu order through one helper. The time tests go both ways: a time
 * written to the picker must select the matching menu option, and an option chosen by keyboard
 * must come back as seconds since midnight.
 */
#include "Orvane/controls/pickers/RVOCountryPicker.h"
#include "Orvane/controls/pickers/RVOTimePicker.h"
#include "platform/core/text/Locale.h"
#include "platform/core/text/Strings.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orvane {
namespace {

using testing::ElementsAre;

std::vector<std::string> names(const BRXDropdownMenu& menu) {
    std::vector<std::string> names;
    for (const auto& option : menu.options())
        names.push_back(option->name());
    return names;
}

class Pickers : public HostTest {};

TEST_F(Pickers, CountriesAreInTheReadersLanguageAndOrderWithTheUnitedStatesChosen) {
    for (const auto& [locale, unitedStates] : {std::pair("en_US", "United States"), {"de_DE", "Vereinigte Staaten"}}) {
        const auto replaced = Locale::replaceCurrent({locale});
        const auto picker = make<RVOCountryPicker>();
        const auto shown = names(*picker->menu());
        // One option per country code, so none is dropped or doubled in either language.
        EXPECT_EQ(shown.size(), Locale::ISOCountryCodes().size());
        EXPECT_TRUE(
            std::ranges::is_sorted(shown, [](const auto& a, const auto& b) { return localizedCompare(a, b) < 0; }));
        const auto chosen = picker->menu()->selectedOption().as<CountrySelectionOption>();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->countryCode, "US");
        EXPECT_EQ(chosen->countryName, unitedStates);
        EXPECT_EQ(chosen->accessibilityId().rawValue, std::string(unitedStates) + ".option");
    }
}

TEST_F(Pickers, CountriesWithoutANameComeLastUnderTheirCodes) {
    // Only AT and SE have names here. The other three sort behind them by code, so QQ comes before
    // XQ and XY whatever their order in this list.
    const auto codes = Locale::replaceISOCountryCodes({"XY", "SE", "XQ", "AT", "QQ"});
    const auto picker = make<RVOCountryPicker>();
    EXPECT_THAT(names(*picker->menu()), ElementsAre("Austria", "Sweden", "QQ", "XQ", "XY"));
    // Without the United States, nothing is chosen.
    EXPECT_FALSE(picker->menu()->selectedOption());
    // The option's value does not depend on the country code: one made with XX but the same name
    // equals the one made for AT.
    EXPECT_EQ(picker->menu()->options()[0]->value(), make<CountrySelectionOption>("XX", "Austria")->value());
}

TEST_F(Pickers, TheTimeIsRoundedDownToTheQuarterHourWithinTheDay) {
    const auto picker = make<RVOTimePicker>();
    const auto& options = picker->menu()->options();
    // 24 hours of four quarters each.
    ASSERT_EQ(options.size(), 96u);
    EXPECT_EQ(options.front()->name(), "00:00");
    EXPECT_EQ(options.back()->name(), "23:45");
    EXPECT_EQ(options.back()->accessibilityId().rawValue, "23:45.option");
    EXPECT_EQ(picker->selectedTime(), 43200);
    EXPECT_EQ(picker->menu()->selectedOption()->name(), "12:00");

    // Times round down to a multiple of 900 seconds and stay between 0 and 85500, the last quarter
    // (95 * 900). So 3599 gives 2700, a whole day gives 85500, and NaN gives 0.
    for (const auto& [written, read] : {std::pair(3599.0, 2700.0),
                                        {3600, 3600},
                                        {-5, 0},
                                        {86400, 85500},
                                        {86000.5, 85500},
                                        {NAN, 0},
                                        {INFINITY, 85500},
                                        {901.9, 900}}) {
        picker->setSelectedTime(written);
        EXPECT_EQ(picker->selectedTime(), read) << written;
        // The rounded time divided by 900 is the option's index: 2700 gives 3, which is 00:45.
        EXPECT_EQ(picker->menu()->selectedOption(), options[static_cast<std::size_t>(read / 900)]) << written;
    }
}

TEST_F(Pickers, ATimeChosenInTheMenuIsReadBack) {
    const auto picker = make<RVOTimePicker>();
    place(picker->menu());
    click(*picker->menu());
    // Typing picks out the option by its name in the open menu, and Return confirms it; 07:30
    // reads back as 27000 seconds.
    type("07:30");
    press(NSEvent::Key::return_);
    EXPECT_EQ(picker->selectedTime(), 7.5 * 3600);
}

} // namespace
} // namespace orvane
