/*
 * Keeps one three-way state and paints it as a small rounded mark. Clicks and setSelected both go
 * through setSelectionState, which updates the base view, the display and accessibility together.
 * Subclasses supply the state that follows a click and the symbol, and may move the mark, whose
 * place the drawing and the focus ring share.
 */
#include "host/BrenvaUIKit/controls/BRXChoiceButton.h"

#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"

namespace orvane {

BRXChoiceButton::BRXChoiceButton(NSAccessibilityRole role, CGFloat cornerRadius) : cornerRadius_(cornerRadius) {
    using enum NSUserInterfaceLayoutOrientation;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(role);
    for (const auto orientation : {horizontal, vertical})
        setContentHuggingPriority(NSLayoutPriority::defaultHigh, orientation);
}

void BRXChoiceButton::setSelectionState(SelectionState state) {
    // Setting the state that is already there ends here, with no redraw and no notification.
    if (std::exchange(selectionState_, state) == state)
        return;
    // Calls the base by name, because the override here would come back with only on or off and
    // lose a mixed state.
    BRXStatefulView::setSelected(state == SelectionState::on);
    setNeedsDisplay();
    postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
}

void BRXChoiceButton::setSelected(bool selected) {
    setSelectionState(selected ? SelectionState::on : SelectionState::off);
}

void BRXChoiceButton::performAction() {
    if (changeStateOnClick)
        setSelectionState(stateAfterClick());
    BRXStatefulView::performAction();
}

CGRect BRXChoiceButton::markRect() const {
    return bounds().centered({markSize, markSize});
}

void BRXChoiceButton::updateFocusOutline() {
    focus().setOutline(markRect(), cornerRadius_);
}

void BRXChoiceButton::draw(CGContext& context) {
    namespace settings = BRXComponentTypeSettings;
    using BRXComponentType::Control::Style;
    constexpr auto base = BRXThemeColorBase::background;
    const States shown = shownState();
    const CGPoint origin = context.alignedToPixels(markRect()).origin;
    context.translateBy(origin.x, origin.y);
    const CGRect mark{0, 0, markSize, markSize};

    const bool isOff = selectionState_ == SelectionState::off;
    const Style style = isOff ? Style::secondary : Style::primary;
    context.fill(CGPath::roundedRect(mark, cornerRadius_),
                 settings::BRXStackButton::background(style, base)[shown].value);
    if (!isOff)
        return drawSymbol(context, settings::Control::foreground(style, base)[shown]);

    const BRXStatefulSettings<NSColor> outline{brx::on(base).withAlphaComponent(0.5), brx::accent(), brx::accent(),
                                               brx::on(base).withAlphaComponent(0.18)};
    // The inset is half of the 1.25 line, so the stroke covers 0 to 1.25 inside the mark. The
    // radius shrinks by as much to stay parallel to the edge.
    context.stroke(CGPath::roundedRect(mark.insetBy(0.625, 0.625), cornerRadius_ - 0.625), outline[shown], {1.25});
}

} // namespace orvane
