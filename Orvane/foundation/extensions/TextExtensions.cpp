/*
 * Turns raw values into text ready for the screen: button titles, alert messages, names of bundles
 * and folders, dates. The functions keep no state and do not call one another; the formatting is
 * left to the kit's and the platform's formatters.
 */
#include "Orvane/foundation/extensions/TextExtensions.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"
#include "host/Halvex/utilities/Dates.h"
#include "platform/core/dates/NSRelativeDateTimeFormatter.h"
#include "platform/core/files/NSBundle.h"
#include "platform/core/text/Strings.h"
#include "platform/views/NSPasteboard.h"

namespace orvane {

std::string buttonCase(std::string_view text) {
    return localizedUppercase(text);
}

void copyToClipboard(std::string_view text) {
    NSPasteboard::general().setString(text);
}

NSAttributedString alertFormatted(std::string_view text) {
    constexpr auto base = BRXThemeColorBase::background;
    const BRXFontSettings highlighted(BRXBrandFont::h4, brx::on(base).withAlphaComponent(0.9), NSTextAlignment::center);
    const BRXFontSettings rest(BRXBrandFont::body1, base, NSTextAlignment::center, BRXThemeColorOpacity::secondary);
    return BRXAttributedTextXMLFactory::createAttributedText(text, {{highlightTag, highlighted}}, rest);
}

std::optional<std::string> topMostBundleDisplayName(std::string_view path) {
    // Grows the path from the root, so the outermost bundle is met first:
    // "/Applications/Foo.app/Contents/MacOS/Foo" stops at "/Applications/Foo.app" and gives "Foo".
    std::string prefix;
    for (const std::string& component : split(path, '/')) {
        if (component.empty())
            continue;
        prefix += '/' + component;
        // An ordinary folder can open as a bundle too, so only one with an identifier counts. Just
        // ".app" is cut off; any other extension stays in the name.
        if (const auto bundle = NSBundle::withURL(URL::fileURLWithPath(prefix)); bundle && bundle->bundleIdentifier())
            return component.ends_with(".app") ? component.substr(0, component.rfind('.')) : component;
    }
    return std::nullopt;
}

std::string relativeTimeTo(Date date, Date other) {
    return NSRelativeDateTimeFormatter().localizedString(date, other);
}

std::string tableHeaderTitle(Date date) {
    return dateFormatters::string(date, NSDateFormatter::Style::short_, NSDateFormatter::Style::none, true);
}

std::string folderName(const URL& url) {
    // The last component of the root would be a bare slash.
    return url.path() == "/" ? SharedTexts::mainDiskName() : url.lastPathComponent();
}

std::string strings::lastUpdateText(std::optional<Date> forDate) {
    return forDate ? dateFormatters::lastUpdateTime(*forDate) : SharedTexts::Never();
}

} // namespace orvane
