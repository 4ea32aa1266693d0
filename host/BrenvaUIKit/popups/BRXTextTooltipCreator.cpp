/*
 * Makes a new label for each showing of a text tooltip, with margins inside the label so that the
 * width limits cover the whole bubble.
 */
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"

#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

BRXTextTooltipCreator::BRXTextTooltipCreator(std::string text, TooltipWidth width, BRXFontSettings font)
    : text_(std::move(text)), width_(width), font_(font) {}

Ref<NSView> BRXTextTooltipCreator::makeTooltipContent() const {
    const auto label = BRXTextField::makeLabel(text_, font_);
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    label->setTextInsets({8, 12, 8, 12});
    // Just below the priority at which a window keeps its size, so long text wraps instead of
    // widening the window.
    label->setContentCompressionResistancePriority(NSLayoutPriority::windowSizeStayPut - 1,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    NSLayoutConstraint::activate({label->widthAnchor() >= width_.minimum});
    // The minimum wins over a smaller maximum: limits of 200 and 100 both become 200, where the
    // constraints would otherwise contradict each other.
    if (width_.maximum)
        NSLayoutConstraint::activate({label->widthAnchor() <= std::max(*width_.maximum, width_.minimum)});
    return label;
}

} // namespace orvane
