#pragma once

#include "UIToolKit/HorizontalAlignment.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

// Each of these styles the text that a field has now, in which "[h]" and "[/h]" enclose what is to stand out. The tags
// go, so set the text again before styling it again; only a `BRXLabel` remembers them.
//
// A look that is made from a brand font is centred unless an alignment is given.

namespace orvane {

inline constexpr const char* highlightTag = "h";

/// The text as a highlighted field shows it: balanced tags go, and any other brackets stay.
std::string withoutHighlightTags(std::string_view text);

/// The paragraphs are aligned as `with` is, except in a `BRXLabel`, which follows `defaultStyle`.
void hightlightStyle(NSTextField& field, const BRXFontSettings& with, const BRXFontSettings& defaultStyle);

/// The tagged runs are bold. The colour is for the whole text.
void highlightBold(NSTextField& field, BRXBrandFont style, std::optional<NSColor> color = std::nullopt,
                   std::optional<HorizontalAlignment> alignment = std::nullopt);

/// The colour is for the tagged runs alone. Without `defaultStyle` the rest has their font.
void highlight(NSTextField& field, BRXBrandFont style, std::optional<NSColor> color = std::nullopt,
               std::optional<BRXBrandFont> defaultStyle = std::nullopt,
               std::optional<HorizontalAlignment> alignment = std::nullopt);
void highlight(NSTextField& field, const BRXFontSettings& style,
               const std::optional<BRXFontSettings>& defaultStyle = std::nullopt,
               std::optional<HorizontalAlignment> alignment = std::nullopt);

/// The same as `highlight`. Despite the name it underlines nothing.
void highlightUnderline(BRXTextField& field, BRXBrandFont style, std::optional<NSColor> color = std::nullopt,
                        std::optional<BRXBrandFont> defaultStyle = std::nullopt,
                        std::optional<HorizontalAlignment> alignment = std::nullopt);

} // namespace orvane
