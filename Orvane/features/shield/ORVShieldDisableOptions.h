#pragma once

#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"
#include "host/Halvex/shield/ShieldDisableOptions.h"

#include <variant>
#include <vector>

namespace orvane {

/// How long a shield is to stay off, as a row of the pause sheet's menu.
class ORVShieldDisableOptions final : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    /// For so many minutes.
    struct Minutes {
        int count;
    };
    /// For so many hours.
    struct Hours {
        int count;
    };
    /// Until the person turns it on again.
    struct Permanent {};
    struct TenMinutes {};
    struct OneHour {};
    /// Until the next 02:00.
    struct UntilEndOfDay {};
    struct UntilReboot {};
    using Duration = std::variant<Minutes, Hours, Permanent, TenMinutes, OneHour, UntilEndOfDay, UntilReboot>;

    explicit ORVShieldDisableOptions(Duration duration) : duration_(duration) {}

    static Ref<ORVShieldDisableOptions> minutes(int count) { return make<ORVShieldDisableOptions>(Minutes{count}); }
    static Ref<ORVShieldDisableOptions> hours(int count) { return make<ORVShieldDisableOptions>(Hours{count}); }
    static Ref<ORVShieldDisableOptions> permanent() { return make<ORVShieldDisableOptions>(Permanent{}); }
    static Ref<ORVShieldDisableOptions> ten_minutes() { return make<ORVShieldDisableOptions>(TenMinutes{}); }
    static Ref<ORVShieldDisableOptions> one_hour() { return make<ORVShieldDisableOptions>(OneHour{}); }
    static Ref<ORVShieldDisableOptions> untilEndOfDay() { return make<ORVShieldDisableOptions>(UntilEndOfDay{}); }
    static Ref<ORVShieldDisableOptions> untilReboot() { return make<ORVShieldDisableOptions>(UntilReboot{}); }

    /// Ten minutes, one hour, until the end of the day, until a restart, and until turned on again.
    static std::vector<Ref<ORVShieldDisableOptions>> defaultOptions();

    const Duration& duration() const { return duration_; }
    /// What to send for it, with any end time counted from now.
    Ref<ShieldDisableOptions> apiDisableOption() const;

    /// The hash of the name, as for options that have no value of their own.
    Value value() const override;
    std::string name() const override;
    BRXAccessibilityIdentifier accessibilityId() const override;

private:
    Duration duration_;
};

} // namespace orvane
