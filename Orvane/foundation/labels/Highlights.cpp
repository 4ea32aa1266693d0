/*
 * Styles the tagged runs of a text field apart from the rest. Every public variant builds two
 * looks, one for the runs and one for the rest, and ends in hightlightStyle, which applies them.
 * The variants differ only in how they derive those looks from what the caller gives.
 */
#include "Orvane/foundation/labels/Highlights.h"

#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"
#include "host/BrenvaUIKit/text/BRXLabel.h"

namespace orvane {
namespace {

BRXFontSettings baseSettings(BRXBrandFont style) {
    return {style, BRXThemeColorBase::background, NSTextAlignment::center};
}

BRXFontSettings aligned(const BRXFontSettings& settings, std::optional<HorizontalAlignment> alignment) {
    return alignment ? settings.with({.alignment = textAlignment(*alignment)}) : settings;
}

} // namespace

std::string withoutHighlightTags(std::string_view text) {
    // Only the tag matters here, since the result is plain text; the font settings just fill the
    // map's value.
    static const BRXStylesToTags tags{
        {highlightTag, BRXFontSettings(BRXBrandFont::body1, BRXThemeColorBase::background)}};
    return BRXAttributedTextXMLFactory::plainText(text, tags);
}

void hightlightStyle(NSTextField& field, const BRXFontSettings& with, const BRXFontSettings& defaultStyle) {
    const BRXStylesToTags styles{{highlightTag, with}};
    // A label takes the styles itself and is done; the steps below are for other fields.
    if (auto* label = dynamic_cast<BRXLabel*>(&field))
        return label->apply(styles, defaultStyle);

    apply(field, styles, defaultStyle);
    // Read back only after the styles are applied, when the tags are gone and the runs have their
    // fonts. The paragraph style is given the field's own line break mode, because in attributed
    // text it is the paragraph style that decides the wrapping.
    NSAttributedString text = field.attributedStringValue();
    setParagraph(text, with.alignment, std::nullopt, field.lineBreakMode());
    field.setAttributedStringValue(std::move(text));
}

void highlightBold(NSTextField& field, BRXBrandFont style, std::optional<NSColor> color,
                   std::optional<HorizontalAlignment> alignment) {
    const BRXFontSettings rest = baseSettings(style).with({.color = color});
    // The bold look is a copy of the other, so font, colour and alignment agree and only the
    // weight differs.
    highlight(field, rest.with({.type = BRXFontManager::FontTypes::bold}), rest, alignment);
}

void highlight(NSTextField& field, BRXBrandFont style, std::optional<NSColor> color,
               std::optional<BRXBrandFont> defaultStyle, std::optional<HorizontalAlignment> alignment) {
    highlight(field, baseSettings(style).with({.color = color}), baseSettings(defaultStyle.value_or(style)), alignment);
}

void highlight(NSTextField& field, const BRXFontSettings& style, const std::optional<BRXFontSettings>& defaultStyle,
               std::optional<HorizontalAlignment> alignment) {
    // A given alignment goes into both looks, because a label follows the second and other fields
    // the first. Without a second look the tagged runs look like the rest.
    hightlightStyle(field, aligned(style, alignment), aligned(defaultStyle.value_or(style), alignment));
}

void highlightUnderline(BRXTextField& field, BRXBrandFont style, std::optional<NSColor> color,
                        std::optional<BRXBrandFont> defaultStyle, std::optional<HorizontalAlignment> alignment) {
    highlight(field, style, color, defaultStyle, alignment);
}

} // namespace orvane
