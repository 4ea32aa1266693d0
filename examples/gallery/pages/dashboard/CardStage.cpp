#include "examples/gallery/pages/dashboard/CardStage.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {

namespace {

/// The card at the stage's leading edge and across its middle, with the constraints that set its width.
Ref<NSView> stageWith(const Ref<ORVKqDashboardCardView>& card, const NSLayoutConstraints& widths) {
    auto stage = views::make();
    addAutolayoutSubviews(*stage, {card});
    NSLayoutConstraint::activate(widths);
    NSLayoutConstraint::activate({
        card->leadingAnchor() == stage->leadingAnchor(),
        // Where the page is narrower than the card, the card goes past its edge.
        with(card->trailingAnchor() <= stage->trailingAnchor(), 999),
        card->centerYAnchor() == stage->centerYAnchor(),
        card->heightAnchor() <= stage->heightAnchor(),
        with(card->heightAnchor() == ORVKqDashboardCardView::imageSize.height, 200),
        stage->heightAnchor() == ORVKqDashboardCardView::imageSize.height + 16,
    });
    return stage;
}

} // namespace

Ref<NSView> cardStage(const Ref<ORVKqDashboardCardView>& card, CGFloat width) {
    return stageWith(card, {card->widthAnchor() == width});
}

Ref<NSView> cardStage(const Ref<ORVKqDashboardCardView>& card) {
    // The card's text column takes 367 to 560 points beside its picture, and as much of that as the stage has
    // without making the window larger.
    return stageWith(card,
                     {card->widthAnchor() >= 881, card->widthAnchor() <= 1074, with(card->widthAnchor() == 1074, 400)});
}

} // namespace orvane::gallery
