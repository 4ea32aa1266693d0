/*
 * The thickness of the line is its intrinsic size across its direction; along it there is none, so
 * constraints must give the length.
 */
#include "host/BrenvaUIKit/views/BRXSeparator.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

BRXSeparator::BRXSeparator() {
    using enum NSUserInterfaceLayoutOrientation;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto orientation : {horizontal, vertical}) {
        // Just short of required: the line resists being stretched or squeezed, but a required
        // constraint can overrule it without a conflict.
        setContentHuggingPriority(NSLayoutPriority::almostRequired, orientation);
        setContentCompressionResistancePriority(NSLayoutPriority::almostRequired, orientation);
    }
    style().apply({.color = brx::on(BRXThemeColorBase::background).withAlphaComponent(0.1)});
}

void BRXSeparator::Style::apply(const Settings& settings) const {
    view.isHorizontal_ = settings.isHorizontal.value_or(view.isHorizontal_);
    view.lineWidth_ = settings.lineWidth.value_or(view.lineWidth_);
    if (settings.color)
        view.layer()->setBackgroundColor(*settings.color);
    // Direction and thickness both feed `intrinsicContentSize`, which the layout wouldn't ask for
    // again by itself.
    view.invalidateIntrinsicContentSize();
}

CGSize BRXSeparator::intrinsicContentSize() const {
    // With a thickness of 1 a horizontal line has a height of 1, a vertical one a width of 1.
    return isHorizontal_ ? CGSize{noIntrinsicMetric, lineWidth_} : CGSize{lineWidth_, noIntrinsicMetric};
}

} // namespace orvane
