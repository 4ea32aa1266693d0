/*
 * Sets a view's content priorities for each orientation, passing on only the values that are
 * present. A missing rule and a missing value inside a rule both leave the view's current priority
 * alone.
 */
#include "UIToolKit/ExpansionRule.h"

namespace orvane {

NSView& set(NSView& view, const ExpansionRule& expansion) {
    const auto apply = [&](const std::optional<DimensionExpansionRule>& rule,
                           NSUserInterfaceLayoutOrientation orientation) {
        if (rule && rule->compression)
            view.setContentCompressionResistancePriority(*rule->compression, orientation);
        if (rule && rule->hugging)
            view.setContentHuggingPriority(*rule->hugging, orientation);
    };
    apply(expansion.horizontal, NSUserInterfaceLayoutOrientation::horizontal);
    apply(expansion.vertical, NSUserInterfaceLayoutOrientation::vertical);
    return view;
}

} // namespace orvane
