#pragma once

#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/views/text/NSTextField.h"

namespace orvane {

using BRXStylesToTags = std::map<std::string, BRXFontSettings, std::less<>>;

/// Turns a text with tags, such as "Found [h]3 threats[/h]", into styled runs.
///
/// File and network names reach this, so only a balanced pair of a tag that has a style is markup. All else shows as
/// it is written, and nothing needs escaping. Where tags nest, the innermost counts.
namespace BRXAttributedTextXMLFactory {

/// The custom attribute in which a tagged run has the name of its tag, as a `std::string`.
inline constexpr NSAttributedString::Key tagKey = "tag";

NSAttributedString createAttributedText(std::string_view forText, const BRXStylesToTags& applyingStylesToTags,
                                        const BRXFontSettings& withDefaultStyle,
                                        std::optional<NSParagraphStyle> paragraph = std::nullopt);
/// The text as `createAttributedText` shows it, without the markup of these tags.
std::string plainText(std::string_view forText, const BRXStylesToTags& tags);

} // namespace BRXAttributedTextXMLFactory

/// Styles the field's present text by its tags, which go.
void apply(NSTextField& field, const BRXStylesToTags& stylesToTags, const BRXFontSettings& withDefaultStyle);

/// Gives a text a paragraph style of its own, with the line height of its largest font.
void setParagraph(NSAttributedString& text, NSTextAlignment alignment, std::optional<CGFloat> lineSpacing,
                  NSLineBreakMode lineBreakMode);

} // namespace orvane
