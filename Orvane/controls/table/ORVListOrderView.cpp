/*
 * Turns selection calls into a sort order and shows it by turning an arrow. The image is prepared
 * for the default order, and the rotation view turns it by half while the current order is the
 * other one. The looks come from the style object, which reaches its cell through a weak reference
 * set during layout, so that a changed style restyles the cell at once.
 */
#include "Orvane/controls/table/ORVListOrderView.h"

#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "UIToolKit/Constraints.h"

namespace orvane {

namespace SortCellLooks = RVOStyleGuide::ORVListOrderView;

ORVListOrderView::Style::Style()
    : titleFont_(SortCellLooks::titleFont()), vectorImage_(SortCellLooks::vectorImage()),
      selectedColor_(SortCellLooks::selectedColor()), deselectedColor_(SortCellLooks::deselectedColor()),
      backgroundColor_(SortCellLooks::backgroundColor()) {}

void ORVListOrderView::Style::apply(const Changes& changes) {
    if (changes.titleFont)
        titleFont_ = *changes.titleFont;
    if (changes.vectorImage)
        vectorImage_ = *changes.vectorImage;
    if (changes.selectedColor)
        selectedColor_ = *changes.selectedColor;
    if (changes.deselectedColor)
        deselectedColor_ = *changes.deselectedColor;
    if (changes.backgroundColor)
        backgroundColor_ = changes.backgroundColor;
    // Without its cell, a style only keeps the values.
    if (const auto cell = component_.lock())
        cell->applyStyle();
}

ORVListOrderView::ORVListOrderView(std::optional<RVOTableColumnTag> columnTag) : columnTag_(std::move(columnTag)) {
    setupLayout();
}

void ORVListOrderView::setupLayout() {
    addSubview(backgroundView_, NSWindowOrderingMode::below, nullptr);
    embedView(*this, backgroundView_);
    // From here on `Style::apply` reaches the cell.
    style_->component_ = this;
    applyStyle();
    rotationView_->setContent(orderImageView_);
    addSizeConstraints(*rotationView_, 12);
    insert(titleLabel_, InsertMode::append, NSStackViewGravity::leading);
    insert(rotationView_, InsertMode::append, NSStackViewGravity::leading);
    updateState(false);
}

void ORVListOrderView::showArrowImage() {
    // The image is drawn for descending, so an ascending default turns it by 180. If the order
    // then flips to descending, the rotation view adds another 180, and the arrow looks as drawn
    // again.
    orderImageView_->setVectorImage(
        style_->vectorImage_.withRotation(defaultOrder_ == ORVListOrder::ascending ? 180 : 0));
}

void ORVListOrderView::tintArrow(bool selected) {
    orderImageView_->style().apply(selected ? style_->selectedColor_ : style_->deselectedColor_);
}

void ORVListOrderView::applyStyle() {
    titleLabel_->style().apply(style_->titleFont_);
    showArrowImage();
    tintArrow(isSelected());
    setNeedsDisplay();
}

// Not idempotent: with a descending default, three calls with true give descending, ascending,
// descending. A call with false clears the order, so the next true starts from the default again.
void ORVListOrderView::updateState(bool isSelected) {
    if (!isSelected)
        order_.reset();
    else if (!order_)
        order_ = defaultOrder_;
    else
        order_ = *order_ == ORVListOrder::descending ? ORVListOrder::ascending : ORVListOrder::descending;
    rotationView_->setRotation({order_ && *order_ != defaultOrder_ ? 180.0 : 0.0});
    tintArrow(isSelected);
}

void ORVListOrderView::setDefaultOrder(ORVListOrder defaultOrder) {
    defaultOrder_ = defaultOrder;
    showArrowImage();
    updateState(false);
}

void ORVListOrderView::setEnabled(bool enabled) {
    BRXStackButton::setEnabled(enabled);
    // Read after the base call, so that the arrow gets the state as it is after the change.
    orderImageView_->stateChanged(state());
}

void ORVListOrderView::stateChanged(States state) {
    BRXStackButton::stateChanged(state);
    orderImageView_->stateChanged(state);
}

void ORVListOrderView::updateLayer() {
    // The background is painted here and not in `applyStyle`, which only asks for a redraw.
    // Without a background setting the fill view stays as it is.
    if (style_->backgroundColor_)
        backgroundView_->style().apply({.background = (*style_->backgroundColor_)[state()]});
}

} // namespace orvane
