#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/graphics/NSImage.h"
#include "platform/views/NSView.h"

namespace orvane {

/// One labelled on/off choice, as the selection control and the radio buttons lay it out. Each layout uses only some
/// of the fields: a check box ignores the tooltip, the icon, the header look and the accessory; a toggle ignores the
/// accessory; a radio button ignores the tooltip, the icon, the header look and the indentation.
struct SelectionControlDescriptor {
    /// The parts that a copy may drop.
    enum class HidingOptions { icon, subtitle, indentation };

    std::string title;
    /// None, or empty, shows no description.
    std::optional<std::string> subtitle;
    BRXAccessibilityIdentifier accessibilityId;
    /// None shows no tooltip button.
    std::optional<std::string> tooltip;
    Ref<NSImage> icon;
    /// With the larger fonts.
    bool asHeader = false;
    /// The level; 0 is none.
    int indentation = 0;
    /// Right after the title.
    Ref<NSView> titleAccessoryView;
    std::optional<BRXFontSettings> titleStyle;
    std::optional<BRXFontSettings> subtitleStyle;
    /// The side of the tooltip button; none keeps its default.
    std::optional<int> tooltipIconSize;

    /// A copy without the hidden parts. Hiding the icon drops the header look too.
    SelectionControlDescriptor(SelectionControlDescriptor descriptor, const std::vector<HidingOptions>& hide);
    SelectionControlDescriptor(std::string title, std::optional<std::string> subtitle,
                               BRXAccessibilityIdentifier accessibilityId, std::optional<std::string> tooltip,
                               Ref<NSImage> icon, bool asHeader, int indentation, Ref<NSView> titleAccessoryView,
                               std::optional<BRXFontSettings> titleStyle, std::optional<BRXFontSettings> subtitleStyle,
                               std::optional<int> tooltipIconSize);

    [[nodiscard]] SelectionControlDescriptor withIndentation(int indentation) const;

    bool operator==(const SelectionControlDescriptor&) const = default;
};

} // namespace orvane
