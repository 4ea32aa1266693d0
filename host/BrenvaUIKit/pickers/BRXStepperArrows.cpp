/*
 * Builds the small buttons that sit inside fields and maps the arrow keys to steps. The stacked
 * pair reports 1 or -1 through one callback and keeps no value itself, so its owner decides what a
 * step means. The key mapping uses the same signs, which lets an owner treat pointer and keyboard
 * alike.
 */
#include "host/BrenvaUIKit/pickers/BRXStepperArrows.h"

#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

Ref<BRXImageButton> makeAccessoryButton(const BRXVectorImage& image, CGSize size) {
    using namespace BRXComponentType::Control;
    constexpr auto base = BRXThemeColorBase::surface;
    auto button = make<BRXImageButton>(
        BRXImageButton::Settings{.content = {BRXStackContentWrapper::image(
                                     image, BRXComponentTypeSettings::Control::defaultForeground(Style::plain, base))},
                                 .style = Style::plain,
                                 .kind = Kind::arbitrary});
    button->style().apply(BRXSimpleButton::Look{
        .background = BRXStatefulSettings<NSColor>(NSColor::clear(), brx::on(base).withAlphaComponent(0.07),
                                                   brx::on(base).withAlphaComponent(0.14)),
        .corner = BRXCornerSettings::radius(5)});
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The size is fixed by constraints, so containers need only place the button.
    addExactConstraints(*button, size.width, size.height);
    return button;
}

int stepOfKey(const NSEvent& event) {
    return event.key == NSEvent::Key::upArrow ? 1 : event.key == NSEvent::Key::downArrow ? -1 : 0;
}

// The buttons' fixed sizes complete this layout: two of 24 by 13 make a view of 24 by 26. The
// lower one needs no trailing constraint, as its width is already set.
BRXStepperArrows::BRXStepperArrows() {
    addAutolayoutSubviews(*this, {up_, down_});
    NSLayoutConstraint::activate({
        up_->topAnchor() == topAnchor(),
        up_->leadingAnchor() == leadingAnchor(),
        up_->trailingAnchor() == trailingAnchor(),
        down_->topAnchor() == up_->bottomAnchor(),
        down_->leadingAnchor() == leadingAnchor(),
        down_->bottomAnchor() == bottomAnchor(),
    });
}

// Runs from the member initialisers, before an owner can have set `onStep`. The action therefore
// looks the callback up at each press. The step also turns the chevron, by 90 degrees for up and
// -90 for down, so one image serves both.
Ref<BRXImageButton> BRXStepperArrows::makeButton(int step) {
    auto button = makeAccessoryButton(vectorImages::ic12ControlsChevron().withRotation(90 * step), {24, 13});
    // Keeps the two buttons out of the keyboard's focus order, so that the field is a single stop.
    button->focus().enableFullKeyboardFocus = false;
    button->actionBlock = weakly(this, [this, step](BRXStatefulView&) { invokeCallback(*this, onStep, step); });
    return button;
}

void BRXStepperArrows::setEnabled(bool enabled) {
    up_->setEnabled(enabled);
    down_->setEnabled(enabled);
}

// The names change with the value, so the owner has to call this again after each change.
void BRXStepperArrows::setTargetNames(std::string up, std::string down) {
    up_->setAccessibilityLabel(std::move(up));
    down_->setAccessibilityLabel(std::move(down));
}

} // namespace orvane
