/*
 * Builds and varies the plain value that describes one choice. One constructor takes the fields
 * one by one, another takes an existing descriptor and clears parts of it, and withIndentation
 * changes the level alone. Both variations work on a copy of their own.
 */
#include "Orvane/controls/selection/SelectionControlDescriptor.h"

#include <algorithm>

namespace orvane {

SelectionControlDescriptor::SelectionControlDescriptor(std::string title, std::optional<std::string> subtitle,
                                                       BRXAccessibilityIdentifier accessibilityId,
                                                       std::optional<std::string> tooltip, Ref<NSImage> icon,
                                                       bool asHeader, int indentation, Ref<NSView> titleAccessoryView,
                                                       std::optional<BRXFontSettings> titleStyle,
                                                       std::optional<BRXFontSettings> subtitleStyle,
                                                       std::optional<int> tooltipIconSize)
    : title(std::move(title)), subtitle(std::move(subtitle)), accessibilityId(std::move(accessibilityId)),
      tooltip(std::move(tooltip)), icon(std::move(icon)), asHeader(asHeader), indentation(indentation),
      titleAccessoryView(std::move(titleAccessoryView)), titleStyle(titleStyle), subtitleStyle(subtitleStyle),
      tooltipIconSize(tooltipIconSize) {}

// Taken by value and moved into the new object first; the body then resets the hidden parts. An
// empty list hides nothing, and a repeated option has no further effect.
SelectionControlDescriptor::SelectionControlDescriptor(SelectionControlDescriptor descriptor,
                                                       const std::vector<HidingOptions>& hide)
    : SelectionControlDescriptor(std::move(descriptor)) {
    const auto hides = [&](HidingOptions option) { return std::ranges::find(hide, option) != hide.end(); };
    if (hides(HidingOptions::subtitle))
        subtitle.reset();
    if (hides(HidingOptions::icon)) {
        icon = nullptr;
        asHeader = false;
    }
    if (hides(HidingOptions::indentation))
        indentation = 0;
}

// Sets the level instead of adding to it, and passes negative values on unclamped; the check box
// and switch layouts treat those as no indentation.
SelectionControlDescriptor SelectionControlDescriptor::withIndentation(int indentation) const {
    SelectionControlDescriptor copy = *this;
    copy.indentation = indentation;
    return copy;
}

} // namespace orvane
