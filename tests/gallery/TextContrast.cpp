#include "TextContrast.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/UITest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace orvane::gallery {
namespace {

double luminance(const NSColor::Components& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

NSColor::Components over(const NSColor::Components& top, const NSColor::Components& bottom) {
    const auto mix = [&](CGFloat a, CGFloat b) { return a * top.alpha + b * (1 - top.alpha); };
    return {mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue), 1};
}

bool isLarge(const NSFont& font) {
    return font.pointSize >= 18 || (font.pointSize >= 14 && font.weight >= NSFont::Weight::bold);
}

/// The theme's ink for what is switched off, which needs to stand out less.
bool isDisabledInk(const NSColor& color) {
    using enum BRXThemeColorBase;
    return std::ranges::any_of(std::array{background, surface, main, accent, success, attention, critical},
                               [&](auto base) { return color == brx::on(base, BRXThemeColorOpacity::disabled); });
}

/// Whether the person can read and use the text: it is on show, not faded out with its view, and not disabled.
bool isInUse(const NSTextField& field) {
    if (field.isHiddenOrHasHiddenAncestor() || field.stringValue().empty() || isDisabledInk(field.textColor()))
        return false;
    for (const NSView* view = &field; view; view = view->superview()) {
        if (!view->isAccessibilityEnabled() || view->alphaValue() < 0.99)
            return false;
    }
    return true;
}

/// Where the text is, in pixels of a picture of the window at scale 1: y down from the top left corner.
CGRect placeOnScreen(const NSTextField& field, const NSWindow& window, const NSWindow& top) {
    CGRect place = placeIn(field, window.frameView());
    if (&window != &top) {
        place.origin.x += window.frame().minX();
        place.origin.y += top.frame().height() - window.frame().maxY();
    }
    // What a scroll view or a window clips of the text can't be seen, and what can't be seen counts for nothing.
    const CGRect visible = field.visibleRect();
    place.origin.x += visible.minX();
    place.origin.y += field.isFlipped() ? visible.minY() : field.bounds().height() - visible.maxY();
    place.size = visible.size;
    return place;
}

/// The colour of most pixels in `rect`, which behind a text is what it stands on.
NSColor::Components commonestColor(const CGImage& picture, const CGRect& rect) {
    std::map<std::uint32_t, int> counts;
    const int left = std::max(0, static_cast<int>(std::floor(rect.minX())));
    const int top = std::max(0, static_cast<int>(std::floor(rect.minY())));
    const int right = std::min(picture.width(), static_cast<int>(std::ceil(rect.maxX())));
    const int bottom = std::min(picture.height(), static_cast<int>(std::ceil(rect.maxY())));
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column)
            ++counts[rgba(picture.pixel(column, row))];
    }
    if (counts.empty())
        return {};
    const auto commonest = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return NSColor::Components::fromRGBA(commonest->first);
}

struct PlacedText {
    Ref<NSTextField> field;
    CGRect place;
};

} // namespace

double contrastRatio(const NSColor::Components& a, const NSColor::Components& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<FaintText> faintTexts(NSWindow& window) {
    NSWindow& top = window.topLevelWindow();
    std::vector<PlacedText> texts;
    // What stands behind a sheet is dimmed under its overlay and can't be used.
    std::vector<NSWindow*> windows{&top};
    for (const auto& attached : top.attachedWindows()) {
        if (attached->sheetParent())
            windows.clear();
        windows.push_back(attached.get());
    }
    top.displayIfNeeded();
    for (NSWindow* each : windows) {
        for (const auto& field : findAll<NSTextField>(each->frameView())) {
            if (!isInUse(*field) || field->visibleRect().isEmpty())
                continue;
            const CGRect place = placeOnScreen(*field, *each, top);
            if (!place.isEmpty())
                texts.push_back({field, place});
        }
    }

    // A text's own layer may have a fill of its own, which goes with it; that is laid under the text again below.
    CATransaction::withoutActions([&] {
        for (const auto& text : texts)
            text.field->layer()->setOpacity(0);
    });
    const CGImage withoutTexts = top.snapshot(1);
    CATransaction::withoutActions([&] {
        for (const auto& text : texts)
            text.field->layer()->setOpacity(1);
    });

    std::vector<FaintText> faint;
    for (const auto& [field, place] : texts) {
        const auto background = over(field->layer()->backgroundColor().resolved(), commonestColor(withoutTexts, place));
        const auto check = [&](const NSColor& color, const NSFont& font, const std::string& string) {
            const auto shown = over(color.resolved(), background);
            const double contrast = contrastRatio(shown, background);
            const double required = isLarge(font) ? 3 : 4.5;
            if (contrast < required - 0.005)
                faint.push_back({string, rgba(color.resolved()), rgba(background), contrast, required});
        };
        bool checkedOwnColor = false;
        for (const auto& run : field->attributedStringValue().runs()) {
            if (run.attributes.attachment || run.text.find_first_not_of(" \n\t") == std::string::npos)
                continue;
            const NSFont& font = run.attributes.font.value_or(field->font());
            if (run.attributes.foregroundColor)
                check(*run.attributes.foregroundColor, font, run.text);
            else if (!std::exchange(checkedOwnColor, true))
                check(field->textColor(), font, field->stringValue());
        }
    }
    return faint;
}

} // namespace orvane::gallery
