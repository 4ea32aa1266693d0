/*
 * The constructor stacks the parts from the top, hanging each from a running edge that then moves
 * below it. A part that is left out doesn't move the edge, so the next one closes the gap. Tying
 * the final edge to the bottom makes the height follow from the parts, while the width is fixed.
 * The picture's holder has a fixed size and can be filled or refilled later through `emplace`.
 */
#include "host/BrenvaUIKit/windows/BRXGenericSheetView.h"

#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

Ref<BRXTextField> makeCenteredLabel(BRXBrandFont font) {
    auto label = BRXTextField::makeLabel({}, {font, BRXThemeColorBase::background, NSTextAlignment::center});
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    return label;
}

} // namespace

BRXGenericSheetView::BRXGenericSheetView(const BRXGenericSheetViewSettings& withSettings)
    : sheetTitle_(makeCenteredLabel(BRXBrandFont::h2)), sheetSubtitle_(makeCenteredLabel(BRXBrandFont::body1)) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    addExactConstraints(*this, withSettings.width, std::nullopt);
    // `BRXSheetWindowBase::present` looks for this role to name a sheet whose controller has no
    // title.
    sheetTitle_->setAccessibilityRole(NSAccessibilityRole::heading);
    buttonStack_->setSpacing(16);

    auto lastEdge = topAnchor();
    const auto addBelow = [&](const Ref<NSView>& part, const NSEdgeInsets& insets, bool spansWidth) {
        addAutolayoutSubviews(*this, {part});
        // In a sheet 400 wide, insets of 40 on the left and 20 on the right allow a width of 340
        // and move the centre 10 to the right, so the part lies between 40 and 380.
        NSLayoutConstraint::activate({
            part->topAnchor() == lastEdge + insets.top,
            part->centerXAnchor() == centerXAnchor() + (insets.left - insets.right) / 2,
            part->widthAnchor().constraint(spansWidth ? NSLayoutRelation::equal : NSLayoutRelation::lessThanOrEqual,
                                           widthAnchor() - insets.left - insets.right),
        });
        // The gap between two parts is the bottom inset of the upper one plus the top inset of the
        // lower.
        lastEdge = part->bottomAnchor() + insets.bottom;
    };
    if (const auto& picture = withSettings.emplacementViewSettings) {
        addExactConstraints(*picturePlace_, picture->size.width, picture->size.height);
        addBelow(picturePlace_, picture->insets, false);
    }
    if (withSettings.titleSettings)
        addBelow(sheetTitle_, *withSettings.titleSettings, true);
    if (withSettings.subtitleSettings)
        addBelow(sheetSubtitle_, *withSettings.subtitleSettings, true);
    // The row keeps its own width, up to the room there is, and so stays centred rather than
    // stretched.
    addBelow(buttonStack_, withSettings.buttonsSettings, false);
    (bottomAnchor() == lastEdge)->setActive(true);
}

void BRXGenericSheetView::emplace(Ref<NSView> view) {
    emplaceContentView(*picturePlace_, std::move(view), true);
}

} // namespace orvane
