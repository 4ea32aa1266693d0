/*
 * Adds an optional title to the box of `BRXChoiceButton`. Once there is one, the constraints give
 * the size and the box lines up with the first line of text. Style changes reach the text view and
 * the gap before it.
 */
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"

#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

BRXCheckBox::BRXCheckBox() : BRXChoiceButton(NSAccessibilityRole::checkBox, 4) {
    textView_->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    // Just below the priority at which a window keeps its size, so a long title wraps rather than
    // widening the window.
    textView_->setContentCompressionResistancePriority(NSLayoutPriority::windowSizeStayPut - 1,
                                                       NSUserInterfaceLayoutOrientation::horizontal);
    style().apply({.titleFontSettings = {{textView_->style().fonts().normal, {}, {}}}});
}

void BRXCheckBox::Style::apply(const Settings& settings) const {
    if (auto fonts = settings.titleFontSettings) {
        // Without a disabled font of its own, the title uses the normal one in the faded colour.
        if (!fonts->disabled)
            fonts->disabled =
                fonts->normal.with({.color = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled)});
        checkBox.textView_->style().apply(*fonts);
    }
    // An absent offset keeps the present one. It is stored even without a title, for `addTitle` to
    // use later.
    checkBox.titleOffset_ = settings.titleOffset.value_or(checkBox.titleOffset_);
    if (checkBox.hasTitle())
        checkBox.titleLeading_->setConstant(markSize + checkBox.titleOffset_);
    checkBox.setNeedsDisplay();
}

void BRXCheckBox::addTitle(std::string title) {
    using enum NSLayoutAttribute;
    // A later call changes only the text, as the view and its constraints are already in place.
    textView_->setStringValue(std::move(title));
    postAccessibilityNotification(NSAccessibilityNotification::titleChanged);
    if (hasTitle())
        return;
    emplaceContentView(*this, textView_, {top, bottom, trailing}, false);
    // Leading is missing from the edges above because this constraint is kept for `Style::apply`
    // to adjust.
    titleLeading_ = textView_->leadingAnchor() == leadingAnchor() + markSize + titleOffset_;
    NSLayoutConstraint::activate({titleLeading_, heightAnchor() >= markSize});
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

CGSize BRXCheckBox::intrinsicContentSize() const {
    // With a title the size comes from the constraints, as for any view, not from the box alone.
    return hasTitle() ? NSView::intrinsicContentSize() // NOLINT(bugprone-parent-virtual-call): on purpose, as above
                      : BRXChoiceButton::intrinsicContentSize();
}

std::string BRXCheckBox::accessibilityTitle() const {
    const std::string own = BRXChoiceButton::accessibilityTitle();
    return own.empty() ? textView_->stringValue() : own;
}

BRXCheckBox::SelectionState BRXCheckBox::stateAfterClick() const {
    // Any state other than on, a mixed one included, goes to on.
    return selectionState() == SelectionState::on ? SelectionState::off : SelectionState::on;
}

CGRect BRXCheckBox::markRect() const {
    if (!hasTitle())
        return BRXChoiceButton::markRect();
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    const CGFloat firstLine = std::max(textView_->paragraphStyle().minimumLineHeight, markSize);
    // Centres the box on the first line, measured from the top. In a height of 40, a line of 20
    // and a mark of 16 give y = 22: the box spans 22 to 38 within a line from 20 to 40.
    return {isMirrored ? bounds().width() - markSize : 0, bounds().height() - (firstLine + markSize) / 2, markSize,
            markSize};
}

void BRXCheckBox::drawSymbol(CGContext& context, const NSColor& color) const {
    CGPath symbol;
    symbol.move({4.25, 8});
    // On draws a tick through this middle point. Any other state leaves it out and gets a level
    // dash at 8.
    if (selectionState() == SelectionState::on)
        symbol.addLine({6.9, 5.25});
    symbol.addLine({11.75, selectionState() == SelectionState::on ? 10.75 : 8});
    context.stroke(symbol, color, {2, CGLineCap::round, CGLineJoin::round});
}

void BRXCheckBox::stateChanged(States state) {
    BRXChoiceButton::stateChanged(state);
    // The title has to be told as well, so that its font follows the state.
    textView_->stateChanged(state);
}

} // namespace orvane
