/*
 * Builds the descriptors of the scan options. Each public function passes its texts, action name
 * and indentation to one helper, which fills in the values that the options have in common.
 */
#include "Orvane/scanning/options/ScanOptionDescriptors.h"

#include "Orvane/foundation/texts/LocalizedText.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane::selectionControlDescriptors {
namespace {

// Each constant pairs a lookup key with its English text, and calling it gives the string to show.
inline constexpr LocalizedText PupsTitle{"pups_title", "Notify me about potentially unwanted programs"};
inline constexpr LocalizedText PupsSubtitle{
    "pups_subtitle",
    "Some programs can be installed without your knowledge (e.g. if they’re bundled with other programs)."};
/// Enables scanning engine to look for a category of harmfull software
inline constexpr LocalizedText ToolsTitle{"tools_cb_title", "Scan for Tools"};
inline constexpr LocalizedText ToolsSubtitle{
    "tools_cb_subtitle",
    "Tools are apps that can be used for accessing, controlling, or potentially harming computers."};

// The action name serves only to form the accessibility identifier, in the role of a check box.
SelectionControlDescriptor option(std::string title, std::optional<std::string> subtitle, std::string_view action,
                                  int indentation) {
    // The values are matched to the descriptor's fields by position, so a change to the order of
    // those fields has to be repeated here.
    return {std::move(title),
            std::move(subtitle),
            accessibilityIdentifiers::action(action, accessibilityIdentifiers::Role::checkBox),
            std::nullopt,
            nullptr,
            false,
            indentation,
            nullptr,
            std::nullopt,
            std::nullopt,
            std::nullopt};
}

} // namespace

SelectionControlDescriptor onBattery() {
    return option(SharedTexts::ScanOnBattery(), std::nullopt, "scanOnBattery", 0);
}

SelectionControlDescriptor pups() {
    return option(PupsTitle(), PupsSubtitle(), "pups", 0);
}

// The only option here with an indentation of 1; the others stand at 0.
SelectionControlDescriptor tools() {
    return option(ToolsTitle(), ToolsSubtitle(), "tools", 1);
}

} // namespace orvane::selectionControlDescriptors
