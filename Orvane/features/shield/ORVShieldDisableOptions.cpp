/*
 * Turns a chosen duration into the text, identifier and value of a menu row, and into the request
 * sent to pause a shield. One visitor, `describe`, maps each alternative of the variant to its
 * wording, kind and length, and the other methods call it afresh and take the fields they need.
 * End times are worked out only when the request is made, so an option may be built long before it
 * is used.
 */
#include "Orvane/features/shield/ORVShieldDisableOptions.h"

#include "Orvane/foundation/texts/LocalizedText.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/dates/Calendar.h"
#include "platform/core/text/StringFormat.h"

#include <functional>

namespace orvane {
namespace {

// Gathers the call operators of several lambdas in one object, so that `std::visit` picks one by
// the alternative's type. An alternative added to `Duration` without a lambda of its own stops the
// build.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
// Lets the lambdas' types, which can't be written out, be deduced from the braces.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// What each kind of duration is called, and the kind code that the service knows it by.
struct Description {
    std::string name;
    std::string accessibilityWord;
    int kind;
    /// Seconds from now, where the shield comes back at a set time.
    std::optional<TimeInterval> seconds;
};

// Of these kinds, only `untilTime` is sent with an end time; the other two leave it empty.
constexpr int untilTurnedOn = 0, untilRestart = 1, untilTime = 3;

Description describe(const ORVShieldDisableOptions::Duration& duration) {
    using Options = ORVShieldDisableOptions;
    return std::visit(
        Overloaded{
            [](const Options::Minutes& minutes) {
                // Disable shield option - %d is amount of minutes
                return Description{formatted(localizedText("disable_n_minutes", "PLURAL_TEXT"), minutes.count),
                                   formatted("%dmins", minutes.count), untilTime, minutes.count * 60.0};
            },
            [](const Options::Hours& hours) {
                // Disable shield option - %d is amount of hours
                return Description{formatted(localizedText("disable_n_hours", "PLURAL_TEXT"), hours.count),
                                   formatted("%dhours", hours.count), untilTime, hours.count * 3600.0};
            },
            // Disable shield option, for the five below
            [](const Options::Permanent&) {
                return Description{localizedText("disable_perm", "Until I turn it on again"), "permanent",
                                   untilTurnedOn, std::nullopt};
            },
            [](const Options::TenMinutes&) {
                // Lasts as long as `Minutes{10}` and shares its word "10mins", but takes its name
                // from a text of its own.
                return Description{localizedText("disable_mins", "10 minutes"), "10mins", untilTime, 600.0};
            },
            [](const Options::OneHour&) {
                return Description{localizedText("disable_hour", "1 hour"), "hour", untilTime, 3600.0};
            },
            [](const Options::UntilEndOfDay&) {
                // Timed, yet without seconds, because the length depends on the moment of sending;
                // `apiDisableOption` finds the end.
                return Description{localizedText("disable_eod", "Until end of day"), "tilEndDay", untilTime,
                                   std::nullopt};
            },
            [](const Options::UntilReboot&) {
                return Description{localizedText("disable_reboot", "Until I restart my Mac"), "tilReboot", untilRestart,
                                   std::nullopt};
            },
        },
        duration);
}

/// The next 02:00 after now in the person's calendar, or an hour from now if the calendar finds none.
Date nextTwoAtNight(Date now) {
    // At 01:30 this gives 02:00 of the same day, half an hour away; at 14:00 it gives 02:00 of the
    // next day.
    return Calendar::current().nextDate(now, {.hour = 2, .minute = 0, .second = 0}).value_or(now + 3600);
}

} // namespace

std::vector<Ref<ORVShieldDisableOptions>> ORVShieldDisableOptions::defaultOptions() {
    return {ten_minutes(), one_hour(), untilEndOfDay(), untilReboot(), permanent()};
}

Ref<ShieldDisableOptions> ORVShieldDisableOptions::apiDisableOption() const {
    const Description description = describe(duration_);
    const Date now = Date::now();
    std::optional<Date> until;
    // The end of day needs its own branch: `describe` gives no seconds for it, so the request
    // would carry `untilTime` without a date. For the rest, ten minutes sent at 12:00 gives 12:10,
    // while a permanent pause has neither and stays without a date.
    if (std::holds_alternative<UntilEndOfDay>(duration_))
        until = nextTwoAtNight(now);
    else if (description.seconds)
        until = now + *description.seconds;
    return make<ShieldDisableOptions>(description.kind, until);
}

// Options with equal names get equal values. The name is localized, so the value can change with
// the language, and `std::hash` promises the same result only within one run of the program; don't
// store it.
BRXDropdownMenuOptionsProtocol::Value ORVShieldDisableOptions::value() const {
    return static_cast<std::int64_t>(std::hash<std::string>{}(name()));
}

std::string ORVShieldDisableOptions::name() const {
    return describe(duration_).name;
}

BRXAccessibilityIdentifier ORVShieldDisableOptions::accessibilityId() const {
    return accessibilityIdentifiers::action(describe(duration_).accessibilityWord,
                                            accessibilityIdentifiers::Role::option);
}

} // namespace orvane
