#pragma once

#include "platform/views/NSWindow.h"

#include <string>
#include <vector>

namespace orvane::gallery {

/// A text on show that stands out too little from what is drawn behind it.
struct FaintText {
    std::string text;
    /// As 0xRRGGBBAA: the text's colour as the theme gives it, and the colour that most of its box shows without it.
    std::uint32_t color, background;
    double contrast, required;
};

/// The ratio of the lighter colour's luminance to the darker's, each plus 0.05: from 1 to 21.
double contrastRatio(const NSColor::Components& a, const NSColor::Components& b);

/// Each text of the window and of what is attached to it, checked against 4.5:1, or 3:1 for large text (18 points, or
/// 14 bold). The text's colour is the one that its view resolves in the current look, laid over the colour that covers
/// most of its box in a picture of the window taken with all texts left out. Texts that can't be used (disabled, or
/// faded out with their view) count for nothing.
std::vector<FaintText> faintTexts(NSWindow& window);

} // namespace orvane::gallery
