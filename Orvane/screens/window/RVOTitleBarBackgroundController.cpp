/*
 * Builds the title strip and ties it to the services. The title field and icon view are
 * independent of `loadView`, so services may be assigned before or after the strip is loaded. Each
 * assignment ends the old subscriptions and runs `setupTitle` again.
 */
#include "Orvane/screens/window/RVOTitleBarBackgroundController.h"

#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

RVOTitleBarBackgroundController::RVOTitleBarBackgroundController() : iconView_(views::make()) {}

void RVOTitleBarBackgroundController::setSharedServices(Ref<SharedServicesProtocol> sharedServices) {
    // Stored first, because `setupTitle` reaches the application status through `sharedServices`.
    sharedServices_ = std::move(sharedServices);
    setupDataBindings();
}

// Made at the first call and reused, so that the bindings and `loadView` share one field whichever
// asks first.
BRXTextField& RVOTitleBarBackgroundController::titleField() {
    if (!titleField_) {
        titleField_ = make<BRXTextField>();
        titleField_->setupAsLabel();
        titleField_->apply(titleBars::titleFont());
        titleField_->setLineBreakMode(NSLineBreakMode::byWordWrapping);
        // Lets a long title give way in width instead of widening the window.
        titleField_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                             NSUserInterfaceLayoutOrientation::horizontal);
    }
    return *titleField_;
}

void RVOTitleBarBackgroundController::setupDataBindings() {
    disposables_.disposeAll();
    disposables_.append(setupTitle());
}

void RVOTitleBarBackgroundController::loadView() {
    const auto strip = views::make();
    // The window's own title says the same.
    titleField().setAccessibilityElement(false);
    const auto stack = HStack(
        {.spacing = 8, .alignment = NSLayoutAttribute::centerY, .views = {iconView_, Ref<NSView>(&titleField())}});
    addAutolayoutSubviews(*strip, {stack});
    // The 24 point stack is centred in the 38 point strip, which leaves 7 points above and below
    // it.
    NSLayoutConstraint::activate({
        strip->heightAnchor() == height,
        stack->centerYAnchor() == strip->centerYAnchor(),
        stack->centerXAnchor() == strip->centerXAnchor(),
        stack->heightAnchor() == 24,
    });
    setView(strip);
}

} // namespace orvane
