#pragma once

#include "UIToolKit/HorizontalAlignment.h"
#include "host/BrenvaUIKit/text/BRXInteractiveLabel.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"

namespace orvane {

using LinkHandler = std::function<void(const BRXAccessibilityIdentifier&)>;

/// How `highlightLink` draws a link and its text, and what a click on it does.
struct HighlightedLink {
    BRXBrandFont style;
    /// Of the link.
    std::optional<NSColor> color;
    /// Without one, the text is centred.
    std::optional<NSTextAlignment> alignment;
    /// Of the text around the link.
    BRXThemeColorOpacity transparency = BRXThemeColorOpacity::primary;
    BRXAccessibilityIdentifier accessibility;
    LinkHandler action;
};

/// Makes a link of what "[h]" and "[/h]" enclose in the label's present text.
void highlightLink(BRXInteractiveLabel& label, const HighlightedLink& link);

/// One kind of link in a text: the tag that encloses it, its identifier, and what a click on it does.
struct LinkTag {
    std::string tag;
    BRXAccessibilityIdentifier accessibilityId;
    LinkHandler action;
};

/// How the links of a text with several tags, and the text around them, are drawn.
struct LinkTagsStyle {
    BRXBrandFont with{};
    std::optional<NSColor> linkColor;
    /// Of the text around the links.
    std::optional<NSColor> color;
    /// Without one, the text is centred.
    std::optional<NSTextAlignment> alignment;
};

/// Makes a link of each tag in the label's present text. Of entries for the same tag the first counts, and without any
/// the label stays as it is.
void apply(BRXInteractiveLabel& label, const std::vector<LinkTag>& tags, const LinkTagsStyle& style);

/// Gives a field the kit's look of a link, at `size` points.
void applyHyperLinkStyle(BRXStatefullTextField& field, CGFloat size,
                         std::optional<HorizontalAlignment> alignment = std::nullopt);

namespace interactiveLabels {

// For callers that have no link settings of their own.
inline constexpr std::optional<NSTextAlignment> defaultLinkAlignment = NSTextAlignment::natural;
inline constexpr std::optional<NSUnderlineStyle> defaultLinkUnderline;
inline constexpr BRXThemeColorOpacity defaultLinkTransparency = BRXThemeColorOpacity::primary;
std::optional<NSColor> defaultLinkColor();

// The looks of a link and of the text around it, centred unless an alignment is given.
BRXFontSettings hyperlinkFont(BRXBrandFont style, std::optional<NSColor> color,
                              std::optional<NSTextAlignment> alignment);
BRXFontSettings defaultFont(BRXBrandFont style, std::optional<NSTextAlignment> alignment, std::optional<NSColor> color,
                            BRXThemeColorOpacity transparency);

} // namespace interactiveLabels
} // namespace orvane
