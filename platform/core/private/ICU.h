#pragma once

#include "platform/core/dates/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace orvane {

/// Bytes that are not UTF-8 become replacement characters.
inline icu::UnicodeString toICU(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

inline std::string fromICU(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

inline icu::Locale toICU(const Locale& locale) {
    const auto converted = icu::Locale::createCanonical(locale.identifier.c_str());
    return converted.isBogus() ? icu::Locale::getRoot() : converted;
}

/// Limited to the years that a calendar can work with.
UDate toICU(Date date);
/// Set to `date`. Never null.
std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar, Date date = {});

} // namespace orvane
