/*
 * Makes the parts of a settings row, places them, describes the row to accessibility and greys it
 * out. The row template calls `make`, `layOut` and `describe` in that order as it is constructed,
 * and `describe` again after each change of a text. The title is there in every row; the icon, the
 * subtitle and the control may be null, so each step checks for them.
 */
#include "Orvane/controls/rows/ORVSettingsView.h"

#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

using enum NSUserInterfaceLayoutOrientation;

Ref<BRXTextField> makeLabel(std::string text, BRXBrandFont font, BRXThemeColorOpacity opacity) {
    auto label = ORVViewFactory::CreateLabel(std::move(text),
                                             {font, BRXThemeColorBase::background, NSTextAlignment::natural, opacity},
                                             NSLineBreakMode::byWordWrapping);
    // A low priority lets the text give way across and wrap, rather than force the row wider.
    label->setContentCompressionResistancePriority(250, horizontal);
    return label;
}

BRXFontSettings style(BRXBrandFont font, BRXThemeColorOpacity opacity) {
    return {font, BRXThemeColorBase::background, NSTextAlignment::natural, opacity};
}

} // namespace

ORVSettingsRowParts ORVSettingsRowParts::make(Ref<NSImage> icon, std::string title, bool asHeader,
                                              std::optional<std::string> subtitle, Ref<BRXStatefulView> button) {
    // Has to be worked out before the next statement moves `button` away, or a row with a control
    // could pass for one without. A plain row with a control gets body2 over caption; a header, or
    // a row without a control, gets h4 over body2.
    const bool large = !button || asHeader;
    ORVSettingsRowParts parts{.button = std::move(button)};
    if (icon) {
        parts.iconView = makeImageView(std::move(icon));
        addSizeConstraints(*parts.iconView, 24);
    }
    parts.titleField =
        makeLabel(std::move(title), large ? BRXBrandFont::h4 : BRXBrandFont::body2, BRXThemeColorOpacity::primary);
    if (subtitle) {
        parts.subtitleField = makeLabel(std::move(*subtitle), large ? BRXBrandFont::body2 : BRXBrandFont::caption,
                                        BRXThemeColorOpacity::secondary);
    }
    return parts;
}

void ORVSettingsRowParts::layOut(NSView& row) const {
    NSViews leading;
    if (iconView) {
        const auto icon = VStack({.spacing = 0,
                                  .alignment = HorizontalAlignment::natural,
                                  .views = {iconView},
                                  .gravity = NSStackViewGravity::top});
        // Keeps the icon's column as narrow as the icon, so that spare width goes elsewhere in the
        // row.
        icon->setHuggingPriority(1000, horizontal);
        leading.emplace_back(icon);
    }
    NSViews texts{titleField};
    if (subtitleField)
        texts.emplace_back(subtitleField);
    // The subtitle joins this column only if it exists, so a row without one has no gap under its
    // title.
    leading.emplace_back(VStack(
        {.spacing = 0, .alignment = HorizontalAlignment::natural, .views = texts, .gravity = NSStackViewGravity::top}));
    NSViews trailing;
    if (button) {
        trailing.emplace_back(HStack({.spacing = 0,
                                      .alignment = NSLayoutAttribute::trailing,
                                      .views = {button},
                                      .gravity = NSStackViewGravity::leading}));
    }
    const auto content =
        HStack({.spacing = 8, .alignment = NSLayoutAttribute::top, .leadingViews = leading, .trailingViews = trailing});
    // Only upright: hugging across would keep the control from the trailing end when the texts are short.
    content->setHuggingPriority(1000, vertical);
    emplaceContentView(row, content, true);
}

// Takes the strings as they are now, so it must run again whenever a text changes. The name is
// given as the label, and the help is empty without a subtitle.
void ORVSettingsRowParts::describe(NSView& row) const {
    brx_accessibilitySet(row, {.label = titleField->stringValue(),
                               .help = subtitleField ? subtitleField->stringValue() : "",
                               .title = "",
                               .role = button ? NSAccessibilityRole::button : NSAccessibilityRole::staticText});
}

// Title and subtitle share one opacity while disabled, and go back to primary and secondary when
// enabled. A missing subtitle or control is passed over.
void ORVSettingsRowParts::enable(bool enabled) const {
    using enum BRXThemeColorOpacity;
    titleField->apply(style(BRXBrandFont::body2, enabled ? primary : disabled));
    if (subtitleField)
        subtitleField->apply(style(BRXBrandFont::caption, enabled ? secondary : disabled));
    if (button)
        button->setEnabled(enabled);
}

} // namespace orvane
