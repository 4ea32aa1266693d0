/*
 * Shows text styled by its tags and keeps the tagged source in markup_. Styling reads markup_
 * rather than the shown text, so it can be repeated with other styles.
 */
#include "host/BrenvaUIKit/text/BRXLabel.h"

namespace orvane {

BRXLabel::BRXLabel() {
    setupAsLabel();
    setLineBreakMode(NSLineBreakMode::byWordWrapping);
}

std::optional<std::string> BRXLabel::string() const {
    return markup_ ? std::optional(stringValue()) : std::nullopt;
}

void BRXLabel::setString(std::optional<std::string> string) {
    setStringValue(string.value_or(""));
    // setStringValue has just stored "" for a missing string, so this must come after it for
    // string() to return none.
    markup_ = std::move(string);
}

void BRXLabel::setStringValue(std::string text) {
    markup_ = text;
    BRXTextField::setStringValue(std::move(text));
}

void BRXLabel::setLineFragmentPadding(CGFloat padding) {
    lineFragmentPadding_ = padding;
    updateInsets();
}

void BRXLabel::apply(const BRXFontSettings& style) {
    BRXTextField::apply(style);
    updateInsets();
}

void BRXLabel::apply(const BRXStylesToTags& stylesToTags, const BRXFontSettings& withDefaultStyle) {
    apply(withDefaultStyle);
    setAttributedStringValue(
        BRXAttributedTextXMLFactory::createAttributedText(markup_.value_or(""), stylesToTags, withDefaultStyle));
}

void BRXLabel::updateInsets() {
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    const auto natural = isMirrored ? NSTextAlignment::right : NSTextAlignment::left;
    const auto side = alignment() == NSTextAlignment::natural ? natural : alignment();
    // A padding of 4 gives left-aligned text 4 at the right, right-aligned text 4 at the left, and
    // centred text 4 on both sides.
    setTextInsets({.left = side == NSTextAlignment::left ? 0 : lineFragmentPadding_,
                   .right = side == NSTextAlignment::right ? 0 : lineFragmentPadding_});
}

} // namespace orvane
