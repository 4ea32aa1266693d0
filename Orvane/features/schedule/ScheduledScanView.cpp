/*
 * Builds one row from an icon, a wrapping title and a clickable action field, then joins title and
 * action under one accessibility title.
 */
#include "Orvane/features/schedule/ScheduledScanView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"

namespace orvane {

ScheduledScanView::ScheduledScanView(std::string accessibilityTitle, Ref<NSImage> image)
    : title_(ORVViewFactory::CreateLabel({BRXBrandFont::body2, BRXThemeColorBase::background},
                                         NSLineBreakMode::byWordWrapping)) {
    // Gives the title a low enough resistance to squeezing that a long one wraps instead of
    // widening the window.
    title_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                    NSUserInterfaceLayoutOrientation::horizontal);
    // A null image must be replaced before the views are built, as it is moved into the image view
    // below.
    if (!image)
        image = images::vector(vectorImages::ic_24_time().withColor(brx::on(BRXThemeColorBase::background)));
    setOrientation(NSUserInterfaceLayoutOrientation::horizontal);
    setSpacing(4);
    setViews({makeImageView(std::move(image)), title_, action_}, NSStackViewGravity::leading);
    brx_accessibilityGroup(*this, {.title = std::move(accessibilityTitle), .enclosing = {title_.get(), action_.get()}});
}

} // namespace orvane
