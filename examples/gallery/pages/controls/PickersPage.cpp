/*
 * Registers a page with one country picker and three time pickers under two names; the second name
 * opens the list of countries for its screenshot. A picker's menu is what goes into the page, so
 * the pickers themselves are kept in fields. A new choice in the country menu or in the first time
 * picker rewrites the note beside it, while the other two time pickers have no callback.
 */
#include "Orvane/controls/pickers/RVOCountryPicker.h"
#include "Orvane/controls/pickers/RVOTimePicker.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"

#include <cmath>

namespace orvane::gallery {
namespace {

// Rounds to the nearest minute, then splits off the hours. 4500 seconds are 75 minutes and give "1
// hour 15 minutes after midnight"; 43200 are 720 minutes, which leave no remainder and give "12
// hours after midnight".
std::string clockTime(TimeInterval seconds) {
    const int minutes = static_cast<int>(std::lround(seconds / 60));
    const std::string hours = std::to_string(minutes / 60) + (minutes / 60 == 1 ? " hour" : " hours");
    return minutes % 60 == 0 ? hours + " after midnight"
                             : hours + " " + std::to_string(minutes % 60) + " minutes after midnight";
}

class PickersPage final : public CataloguePage {
public:
    explicit PickersPage(bool opensCountries)
        : CataloguePage("Country and time pickers",
                        "Every country in the reader's language, and the times of a day by the quarter hour."),
          opensCountries_(opensCountries) {}

    void prepareForScreenshot() override {
        if (opensCountries_)
            country_->menu()->performUserAction();
    }

private:
    void viewDidLoad() override {
        const auto& countries = country_->menu();
        countries->setAccessibilityLabel("Country");
        addSizeConstraints(*countries, 320, std::nullopt);
        // The callback receives the general option type, so the code is read after a cast to the
        // type of option that the country picker uses.
        countries->selectedItemChangedCallback = weakly(this, [this](const BRXMenuOption& option) {
            const auto country = option.as<CountrySelectionOption>();
            countryNote_->setStringValue("Code " + country->countryCode);
        });
        addSection("Country", row({captioned(countries, "Starts at the United States"), countryNote_}, 24));

        NSViews times;
        for (const auto& [picker, caption] :
             {std::pair(scanTime_, "Starts at noon"), {lateTime_, "22:10 rounds down to 22:00"}}) {
            picker->menu()->setAccessibilityLabel("Start time");
            addSizeConstraints(*picker->menu(), 160, std::nullopt);
            times.push_back(captioned(picker->menu(), caption));
        }
        // 22 * 3600 + 10 * 60 is 79800 seconds, a time between two quarter hours, chosen to show
        // the rounding that the caption describes.
        lateTime_->setSelectedTime(22 * 3600 + 10 * 60);
        const auto disabled = make<RVOTimePicker>();
        // Only the menu is placed in the view, so this list is what keeps the picker once the
        // function returns.
        pickers_.push_back(disabled);
        disabled->menu()->setAccessibilityLabel("Start time");
        disabled->menu()->setEnabled(false);
        addSizeConstraints(*disabled->menu(), 160, std::nullopt);
        times.push_back(captioned(disabled->menu(), "Disabled"));
        // Reads the time from the picker, not from the option, so the note shows what the picker
        // itself reports.
        scanTime_->menu()->selectedItemChangedCallback = weakly(
            this, [this](const BRXMenuOption&) { timeNote_->setStringValue(clockTime(scanTime_->selectedTime())); });
        times.emplace_back(timeNote_);
        addSection("Time of day", row(times, 24, NSLayoutAttribute::bottom));
    }

    bool opensCountries_;
    Ref<RVOCountryPicker> country_ = make<RVOCountryPicker>();
    Ref<RVOTimePicker> scanTime_ = make<RVOTimePicker>();
    Ref<RVOTimePicker> lateTime_ = make<RVOTimePicker>();
    std::vector<Ref<RVOTimePicker>> pickers_;
    // Both notes are written only when a selection changes, so their first texts must agree by
    // hand with the pickers' starting values: the United States here, and noon, 43200 seconds,
    // below.
    Ref<NSTextField> countryNote_ = note("Code US");
    Ref<NSTextField> timeNote_ = note(clockTime(43200));
};

const PageRegistration<PickersPage> closed("controls/pickers", false);
const PageRegistration<PickersPage> countries({.name = "controls/pickers-countries", .title = "Pickers, countries"},
                                              true);

} // namespace
} // namespace orvane::gallery
