/*
 * Shows an icon in a disabled button that still gives a tooltip, and forwards mouse events to
 * another view. The constructor and setTooltip both go through setupTooltip, which builds a new
 * tooltip creator from the stored text. The forwarding target is looked up at each event, so it
 * may vanish at any time, and the event then goes no further than this view.
 */
#include "Orvane/controls/buttons/ORVTooltipIconView.h"

#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

ORVTooltipIconView::ORVTooltipIconView(Ref<NSImage> icon, std::optional<std::string> tooltip)
    : BRXSimpleButton(CGRect{}), imageView_(makeImageView(std::move(icon))), tooltip_(std::move(tooltip)) {
    setup();
}

void ORVTooltipIconView::setup() {
    setEnabled(false);
    setupTooltip();
    emplaceContentView(*this, imageView_, false);
}

void ORVTooltipIconView::setTooltip(std::optional<std::string> tooltip) {
    tooltip_ = std::move(tooltip);
    setupTooltip();
}

void ORVTooltipIconView::setupTooltip() {
    if (!tooltip_)
        return;
    setToolTipCreationContext(make<BRXTextTooltipCreator>(*tooltip_,
                                                          BRXTextTooltipCreator::TooltipWidth::limitWidth(0, 400),
                                                          BRXStyleGuide::BRXTextTooltipCreator::font()));
    // Needed because setup disables the button.
    toolTipDisplayContext().showOnDisabledView = true;
    toolTipDisplayContext().delay = 0;
}

// The base class isn't called, here or in mouseUp, so the button itself never handles a press. The
// result is true with or without a target.
bool ORVTooltipIconView::mouseDown(const NSEvent& event) {
    if (const auto target = mouseEventRedirectView_.lock())
        target->mouseDown(event);
    return true;
}

void ORVTooltipIconView::mouseUp(const NSEvent& event) {
    if (const auto target = mouseEventRedirectView_.lock())
        target->mouseUp(event);
}

void ORVTooltipIconView::mouseMoved(const NSEvent& event) {
    // Unlike presses, movement goes to the base class first and then to the target.
    BRXSimpleButton::mouseMoved(event);
    if (const auto target = mouseEventRedirectView_.lock())
        target->mouseMoved(event);
}

void ORVTooltipIconView::mouseDragged(const NSEvent& event) {
    BRXSimpleButton::mouseDragged(event);
    if (const auto target = mouseEventRedirectView_.lock())
        target->mouseDragged(event);
}

} // namespace orvane
