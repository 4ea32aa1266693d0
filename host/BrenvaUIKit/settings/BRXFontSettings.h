#pragma once

#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"
#include "host/BrenvaUIKit/theme/BRXBrandFont.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/graphics/text/NSAttributedString.h"

namespace orvane {

/// The look of a text: font, colour and alignment.
struct BRXFontSettings {
    /// What is absent stays as it is.
    struct Changes {
        std::optional<NSColor> color;
        std::optional<CGFloat> size;
        std::optional<BRXFontManager::FontTypes> type;
        std::optional<NSTextAlignment> alignment;
        std::optional<CGFloat> spacing;
    };

    /// In the colour for content on `background`.
    BRXFontSettings(BRXBrandFont style, BRXThemeColorBase background,
                    NSTextAlignment alignment = NSTextAlignment::natural,
                    BRXThemeColorOpacity transparency = BRXThemeColorOpacity::primary);
    BRXFontSettings(BRXBrandFont style, NSColor color, NSTextAlignment alignment = NSTextAlignment::natural);
    BRXFontSettings(NSColor color, CGFloat size, BRXFontManager::FontTypes type,
                    NSTextAlignment alignment = NSTextAlignment::natural, CGFloat spacing = 0);

    [[nodiscard]] BRXFontSettings with(const Changes& changes) const;

    NSFont font() const { return BRXFontManager::font(type, size); }
    NSAttributedString::Attributes attributes() const;
    /// `base` with this alignment and the line height of this size.
    NSParagraphStyle paragraphStyle(NSParagraphStyle base = {}) const;

    bool operator==(const BRXFontSettings&) const = default;

    NSColor color;
    CGFloat size;
    BRXFontManager::FontTypes type;
    NSTextAlignment alignment;
    /// Extra room after each letter.
    CGFloat spacing;
};

/// Makes the same changes in every state.
BRXStatefulSettings<BRXFontSettings> with(const BRXStatefulSettings<BRXFontSettings>& settings,
                                          const BRXFontSettings::Changes& changes);

namespace statefulSettings {

// One font, in a colour for each state.
BRXStatefulSettings<BRXFontSettings> fonts(BRXBrandFont style, const BRXStatefulSettings<NSColor>& colors,
                                           NSTextAlignment alignment);
BRXStatefulSettings<BRXFontSettings> fonts(const BRXStatefulSettings<NSColor>& colors, CGFloat size,
                                           BRXFontManager::FontTypes type, NSTextAlignment alignment,
                                           CGFloat spacing = 0);

BRXStatefulSettings<BRXFontSettings> hyperlinkPrimary();

} // namespace statefulSettings
} // namespace orvane
