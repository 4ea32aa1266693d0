/*
 * Fills the icon and texts of a quick action at construction, and adds a ground for the switching
 * kind once its action type is known.
 */
#include "examples/gallery/samples/dashboard/SampleQuickAction.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane::gallery {

SampleQuickAction::SampleQuickAction(const BRXVectorImage& icon, std::string title, std::string subtitle) {
    iconView()->setImage(images::vector(icon.withColor(brx::on(BRXThemeColorBase::main))));
    titleLabel()->setStringValue(std::move(title));
    subtitleLabel()->setStringValue(std::move(subtitle));
    // A lower bound, not a fixed height: short texts still give a tile of 72, longer ones can make
    // it grow.
    activate(heightAnchor() >= 72);
}

void SampleQuickAction::setup(ActionType actionType, const BRXAccessibilityIdentifier& accesibilityId) {
    QuickActionContentViewBase::setup(actionType, accesibilityId);
    if (actionType != ActionType::toggle)
        return;
    const auto ground = make<BRXFillView>(BRXFillView::Settings::tile());
    // Goes beneath the other subviews, as it fills the whole tile and would otherwise cover the
    // icon and texts.
    addSubview(ground, NSWindowOrderingMode::below, nullptr);
    ground->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate(constraintsForFillingSuperview(*ground));
}

} // namespace orvane::gallery
