/*
 * Turns tagged runs of a label into links by handing the label two maps with the same tags, one to
 * looks and one to actions, along with the look of the remaining text. The looks come from
 * hyperlinkFont and defaultFont, which also fill in what the caller left out. A plain field gets
 * only the look of a link, with no action.
 */
#include "Orvane/foundation/labels/Links.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"

namespace orvane {

using interactiveLabels::defaultFont;
using interactiveLabels::hyperlinkFont;

void highlightLink(BRXInteractiveLabel& label, const HighlightedLink& link) {
    label.apply({{highlightTag, hyperlinkFont(link.style, link.color, link.alignment)}},
                {{highlightTag, {link.accessibility, link.action}}},
                defaultFont(link.style, link.alignment, std::nullopt, link.transparency));
}

void apply(BRXInteractiveLabel& label, const std::vector<LinkTag>& tags, const LinkTagsStyle& style) {
    if (tags.empty())
        return;

    const BRXFontSettings linkFont = hyperlinkFont(style.with, style.linkColor, style.alignment);
    BRXStylesToTags styles;
    BRXInteractiveLabel::ActionsToTags actions;
    for (const LinkTag& entry : tags) {
        // try_emplace keeps what is there already, in both maps alike, so a repeated tag never
        // pairs one entry's look with another's action. With "a" opening x and then "a" opening y,
        // a click opens x.
        styles.try_emplace(entry.tag, linkFont);
        actions.try_emplace(entry.tag, BRXInteractiveLabel::LinkAction{entry.accessibilityId, entry.action});
    }
    label.apply(styles, actions, defaultFont(style.with, style.alignment, style.color, BRXThemeColorOpacity::primary));
}

void applyHyperLinkStyle(BRXStatefullTextField& field, CGFloat size, std::optional<HorizontalAlignment> alignment) {
    BRXFontSettings::Changes changes{.size = size};
    // Set only when given, so that the kit's own alignment stays otherwise.
    if (alignment)
        changes.alignment = textAlignment(*alignment);
    field.style().apply(with(BRXStyleGuide::BRXStatefullTextField::fontSettings(), changes), BRXControlState::normal);
}

std::optional<NSColor> interactiveLabels::defaultLinkColor() {
    // Not the colour that hyperlinkFont falls back to: that is the normal one of the kit's primary
    // hyperlink. Callers who want the accent colour must pass this one.
    return brx::accent();
}

BRXFontSettings interactiveLabels::hyperlinkFont(BRXBrandFont style, std::optional<NSColor> color,
                                                 std::optional<NSTextAlignment> alignment) {
    return {style, color.value_or(statefulSettings::hyperlinkPrimary().normal.color),
            alignment.value_or(NSTextAlignment::center)};
}

BRXFontSettings interactiveLabels::defaultFont(BRXBrandFont style, std::optional<NSTextAlignment> alignment,
                                               std::optional<NSColor> color, BRXThemeColorOpacity transparency) {
    const BRXFontSettings settings(style, BRXThemeColorBase::background, NSTextAlignment::center, transparency);
    // Changes without a value leave the settings as built above, hence the centred text when no
    // alignment is given.
    return settings.with({.color = color, .alignment = alignment});
}

} // namespace orvane
