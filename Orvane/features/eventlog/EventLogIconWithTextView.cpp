/*
 * Places an icon and a text to its right with constraints, set up once in the constructor.
 */
#include "Orvane/features/eventlog/EventLogIconWithTextView.h"

#include "Orvane/foundation/views/ORVViewFactory.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

EventLogIconWithTextView::EventLogIconWithTextView(BRXVectorImage icon, std::string text, BRXFontSettings textStyle) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto image = make<BRXStatefulImageView>(std::move(icon));
    const auto label = ORVViewFactory::CreateLabel(std::move(text), textStyle, NSLineBreakMode::byWordWrapping);
    addAutolayoutSubviews(*this, {image, label});
    // The subviews are added first, since a constraint can only join views of one hierarchy. The
    // text starts 64 points from the leading edge: 24 of margin, 24 of icon and 16 of gap.
    NSLayoutConstraint::activate({
        image->topAnchor() == topAnchor() + 14,
        image->leadingAnchor() == leadingAnchor() + 24,
        image->widthAnchor() == 24,
        label->centerYAnchor() == image->centerYAnchor(),
        label->leadingAnchor() == image->trailingAnchor() + 16,
    });
}

} // namespace orvane
