/*
 * Makes the ready-styled titles and subtitles of empty-state columns, all centred and in one
 * colour, so that they differ only in font and side inset.
 */
#include "Orvane/screens/emptystate/VStackContentText.h"

namespace orvane {
namespace {

VStackContentText centred(std::string text, BRXBrandFont font, CGFloat padding) {
    return VStackContentText::text(
        std::move(text),
        BRXFontSettings(font, BRXThemeColorBase::background, NSTextAlignment::center, BRXThemeColorOpacity::primary),
        padding);
}

} // namespace

VStackContentText VStackContentText::nothingToDoTitle(std::string text, CGFloat padding) {
    return centred(std::move(text), BRXBrandFont::h4, padding);
}

VStackContentText VStackContentText::nothingToDoSubtitle(std::string text, CGFloat padding) {
    return centred(std::move(text), BRXBrandFont::body2, padding);
}

// The inset is fixed here, 40 for the title and 86 for the subtitle, while the nothing-to-do pair
// takes it from the caller.
VStackContentText VStackContentText::allCleanTitle(std::string text) {
    return centred(std::move(text), BRXBrandFont::h2, titleHorizontalPadding);
}

VStackContentText VStackContentText::allCleanSubtitle(std::string text) {
    return centred(std::move(text), BRXBrandFont::body1, subtitleHorizontalPadding);
}

} // namespace orvane
