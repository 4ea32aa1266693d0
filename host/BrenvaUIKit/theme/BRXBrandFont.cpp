/*
 * Maps each named font to a size and type through one table, and turns a type and size into a font
 * and its line height.
 */
#include "host/BrenvaUIKit/theme/BRXBrandFont.h"

#include <cmath>

namespace orvane {
namespace {

using enum BRXFontManager::FontTypes;

// Rows are looked up by the value of BRXBrandFont, so both must keep the same order.
constexpr struct {
    CGFloat size;
    BRXFontManager::FontTypes type;
} scale[] = {
    {28, bold},    // h1
    {22, bold},    // h2
    {18, bold},    // h3
    {15, bold},    // h4
    {13, bold},    // h5
    {12, bold},    // h6
    {15, regular}, // body1
    {13, regular}, // body2
    {12, regular}, // caption
    {13, bold},    // buttonSmall
};

} // namespace

NSFont BRXFontManager::font(FontTypes type, CGFloat size) {
    // Indexed by FontTypes; `bold` gives semibold.
    constexpr NSFont::Weight weights[] = {NSFont::Weight::regular, NSFont::Weight::medium, NSFont::Weight::semibold};
    return {size, weights[static_cast<int>(type)]};
}

CGFloat BRXFontManager::lineHeight(CGFloat size) {
    // Rounding before doubling keeps the result even: 13 gives 8.8, then 9, then 18.
    return 2 * std::round(size * 0.6 + 1);
}

CGFloat size(BRXBrandFont font) {
    return scale[static_cast<int>(font)].size;
}

BRXFontManager::FontTypes fontType(BRXBrandFont font) {
    return scale[static_cast<int>(font)].type;
}

} // namespace orvane
