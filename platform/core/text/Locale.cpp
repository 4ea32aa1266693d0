/*
 * Answers for the user's language and region from ICU and Qt, unless a replacement is in force.
 * The static getters look for a replacement on every call, so one takes effect at once, while the
 * system's own locale and languages are read at the first call and kept. Country codes are listed
 * afresh each time.
 */
#include "platform/core/text/Locale.h"

#include "platform/core/private/ICU.h"
#include "platform/core/private/Replaceable.h"

#include <QLocale>

namespace orvane {
namespace {

Replaceable<Locale> currentLocale;
Replaceable<std::vector<std::string>> languages;
Replaceable<std::vector<std::string>> countryCodes;

Locale systemLocale() {
    // The "C" locale means that nobody chose one, and its collation is by byte.
    const std::string name = icu::Locale::getDefault().getName();
    // So "en_US_POSIX" becomes "en_US", while a name such as "pt_BR" passes unchanged.
    return {name == "en_US_POSIX" || name == "c" ? "en_US" : name};
}

} // namespace

Locale Locale::current() {
    static const Locale system = systemLocale();
    return currentLocale.replacement().value_or(system);
}

std::vector<std::string> Locale::preferredLanguages() {
    static const auto system = [] {
        std::vector<std::string> tags;
        for (const QString& tag : QLocale::system().uiLanguages())
            tags.push_back(tag.toStdString());
        return tags;
    }();
    return languages.replacement().value_or(system);
}

std::vector<std::string> Locale::ISOCountryCodes() {
    if (auto replacement = countryCodes.replacement())
        return std::move(*replacement);
    std::vector<std::string> codes;
    // ICU ends its list with a null pointer.
    for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code)
        codes.emplace_back(*code);
    return codes;
}

Subscription Locale::replaceCurrent(Locale locale) {
    return currentLocale.replace(std::move(locale));
}

Subscription Locale::replacePreferredLanguages(std::vector<std::string> tags) {
    return languages.replace(std::move(tags));
}

Subscription Locale::replaceISOCountryCodes(std::vector<std::string> codes) {
    return countryCodes.replace(std::move(codes));
}

std::optional<std::string> Locale::displayNameForCountryCode(const std::string& code) const {
    icu::UnicodeString buffer;
    const std::string name = fromICU(icu::Locale("", code.c_str()).getDisplayCountry(toICU(*this), buffer));
    // ICU answers with the code itself when it knows no name for the country, and that counts as
    // having none.
    return name.empty() || name == code ? std::nullopt : std::optional(name);
}

} // namespace orvane
