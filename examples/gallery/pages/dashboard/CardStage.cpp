#include "examples/gallery/pages/dashboard/CardStage.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {

Ref<NSView> cardStage(const Ref<ORVKqDashboardCardView>& card, CGFloat width) {
    const auto stage = views::make();
    addAutolayoutSubviews(*stage, {card});
    NSLayoutConstraint::activate({
        card->leadingAnchor() == stage->leadingAnchor(),
        // Where the page is narrower than the card, the card goes past its edge.
        with(card->trailingAnchor() <= stage->trailingAnchor(), 999),
        card->widthAnchor() == width,
        card->centerYAnchor() == stage->centerYAnchor(),
        card->heightAnchor() <= stage->heightAnchor(),
        with(card->heightAnchor() == ORVKqDashboardCardView::imageSize.height, 200),
        stage->heightAnchor() == ORVKqDashboardCardView::imageSize.height + 16,
    });
    return stage;
}

} // namespace orvane::gallery
