/*
 * Draws the field's box and lays out a text with an accessory beside it. Subclasses call
 * `setContent` in their constructor, before anything that touches the text, and then change it
 * through `showText`. The width comes from the texts a subclass could show, not the current one,
 * and is cached until `possibleTextsDidChange` drops it. Colours and font follow the control's
 * state and size.
 */
#include "host/BrenvaUIKit/pickers/BRXFieldView.h"

#include "host/BrenvaUIKit/theme/BRXThemedColor.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

constexpr CGFloat leadingMargin = 12, accessoryColumn = 32, caretRoom = 4;
constexpr auto base = BRXThemeColorBase::surface;

} // namespace

BRXFieldView::BRXFieldView() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // One below the priority at which a window keeps its size, so a field that lacks room gets
    // narrower instead of pushing the window wider.
    setContentCompressionResistancePriority(NSLayoutPriority::windowSizeStayPut - 1,
                                            NSUserInterfaceLayoutOrientation::horizontal);
    setContentHuggingPriority(NSLayoutPriority::defaultHigh, NSUserInterfaceLayoutOrientation::vertical);
    const NSColor surface = brx::surface(), shaded = colors::mix(surface, brx::on(base), 0.04);
    style().apply({.background = BRXStatefulSettings<NSColor>(surface, surface, shaded, shaded),
                   .corner = BRXCornerSettings::radius(8)});
    setActive(false);
}

void BRXFieldView::setContent(Ref<BRXTextField> text, Ref<NSView> accessory) {
    text_ = std::move(text);
    text_->setUsesSingleLineMode(true);
    // With both priorities at 1 the text has almost no say in the width, which is left to
    // `intrinsicContentSize`. A long value is therefore cut off and doesn't stretch the field.
    text_->setContentHuggingPriority(1, NSUserInterfaceLayoutOrientation::horizontal);
    text_->setContentCompressionResistancePriority(1, NSUserInterfaceLayoutOrientation::horizontal);
    text_->setAccessibilityElement(text_->isEditable());
    addAutolayoutSubviews(*this, {text_, accessory});
    NSLayoutConstraint::activate({
        text_->leadingAnchor() == leadingAnchor() + leadingMargin,
        with(text_->trailingAnchor() == trailingAnchor() - accessoryColumn, NSLayoutPriority::almostRequired),
        text_->centerYAnchor() == centerYAnchor(),
        accessory->centerXAnchor() == trailingAnchor() - accessoryColumn / 2,
        accessory->centerYAnchor() == centerYAnchor(),
    });
    updateFont();
}

void BRXFieldView::apply(BRXComponentType::Control::Size fieldSize) {
    size_ = fieldSize;
    updateFont();
    // The size sets the font, so a width measured in the former font no longer holds.
    possibleTextsDidChange();
}

void BRXFieldView::showText(std::string text) {
    text_->setStringValue(std::move(text));
    postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
}

// An active field has the same 2 point accent border in every state. Otherwise the border is 1
// point and its colour depends on the state.
void BRXFieldView::setActive(bool active) {
    using enum BRXThemeColorOpacity;
    const NSColor strong = brx::on(base, secondary);
    style().apply(
        {.border = active ? BRXStatefulBorder{brx::accent(), 2.0}
                          : BRXStatefulBorder{{brx::on(base, light), strong, strong, brx::on(base, extraLight)}, 1.0}});
}

void BRXFieldView::stateChanged(States state) {
    BRXSimpleButton::stateChanged(state);
    updateFont();
}

void BRXFieldView::updateFont() {
    text_->apply({brx::on(base, isEnabled() ? BRXThemeColorOpacity::primary : BRXThemeColorOpacity::disabled),
                  BRXComponentTypeSettings::Control::metrics(size_).fontSize, BRXFontManager::FontTypes::regular});
}

void BRXFieldView::possibleTextsDidChange() {
    textWidth_.reset();
    invalidateIntrinsicContentSize();
}

// Measures the possible texts on the first call after a reset. The cache starts at 0, which gives
// `max` a value to compare with and is the result when there are no texts. If the widest text is
// 60, the width is 12 + 60 + 4 + 32 = 108.
CGSize BRXFieldView::intrinsicContentSize() const {
    if (!textWidth_) {
        textWidth_ = 0;
        for (const auto& text : possibleTexts())
            textWidth_ = std::max(*textWidth_, NSAttributedString(text, {.font = text_->font()}).size().width);
    }
    return {leadingMargin + *textWidth_ + caretRoom + accessoryColumn,
            BRXComponentTypeSettings::Control::metrics(size_).height};
}

} // namespace orvane
