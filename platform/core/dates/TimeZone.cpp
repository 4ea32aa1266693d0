/*
 * Answers with the replacement zone while there is one, and otherwise with the identifier of ICU's
 * default zone.
 */
#include "platform/core/dates/TimeZone.h"

#include "platform/core/private/ICU.h"
#include "platform/core/private/Replaceable.h"

#include <unicode/timezone.h>

namespace orvane {
namespace {

Replaceable<TimeZone> currentZone;

} // namespace

TimeZone TimeZone::current() {
    if (const auto zone = currentZone.replacement())
        return *zone;
    icu::UnicodeString identifier;
    // `createDefault` hands over ownership, so the temporary pointer deletes the zone afterwards.
    return {fromICU(std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault())->getID(identifier))};
}

Subscription TimeZone::replaceCurrent(TimeZone zone) {
    return currentZone.replace(std::move(zone));
}

} // namespace orvane
