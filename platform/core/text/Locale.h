#pragma once

#include "platform/core/Subscription.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

/// The conventions of a language and a region.
struct Locale {
    /// Such as "en_US".
    std::string identifier;

    static Locale current();
    /// The languages that the user reads, the best first, as tags such as "pt-BR".
    static std::vector<std::string> preferredLanguages();
    /// The two-letter codes of ISO 3166-1.
    static std::vector<std::string> ISOCountryCodes();

    /// These stand in for the user's settings for as long as the result is kept.
    static Subscription replaceCurrent(Locale locale);
    static Subscription replacePreferredLanguages(std::vector<std::string> tags);
    static Subscription replaceISOCountryCodes(std::vector<std::string> codes);

    /// The country's name in this locale's language, if it has one.
    std::optional<std::string> displayNameForCountryCode(const std::string& code) const;

    bool operator==(const Locale&) const = default;
};

} // namespace orvane
