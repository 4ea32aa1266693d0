#pragma once

#include "platform/core/dates/Date.h"
#include "platform/core/files/URL.h"
#include "platform/graphics/text/NSAttributedString.h"

namespace orvane {

/// In the capitals of the current locale.
std::string buttonCase(std::string_view text);
void copyToClipboard(std::string_view text);
/// Styled as the message of an alert, with its "[h]" runs standing out.
NSAttributedString alertFormatted(std::string_view text);
/// The name of the outermost bundle on a path: that of the application, for any file deep inside it.
std::optional<std::string> topMostBundleDisplayName(std::string_view path);

/// Such as "2 hours ago", when `date` is two hours before `other`.
std::string relativeTimeTo(Date date, Date other);
/// "Today", "Yesterday" or a short date.
std::string tableHeaderTitle(Date date);
/// The last component of the path, or the main disk's name for the root.
std::string folderName(const URL& url);

namespace strings {

/// "never" without a date.
std::string lastUpdateText(std::optional<Date> forDate);

// The host keeps the names of its screens and sheets in these.
namespace Screen {}
namespace Sheet {}

} // namespace strings

/// Custom attributes that put a picture in place of their run.
namespace attributedStringKeys {

/// An `NSColor`.
inline constexpr NSAttributedString::Key badgeBackground = "badgeBackground";
/// A `BRXVectorImage`.
inline constexpr NSAttributedString::Key vectorImage = "vectorImage";

} // namespace attributedStringKeys

} // namespace orvane
