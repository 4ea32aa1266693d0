#include "examples/gallery/samples/dashboard/SampleQuickAction.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"

namespace orvane::gallery {

SampleQuickAction::SampleQuickAction(const BRXVectorImage& icon, std::string title, std::string subtitle) {
    iconView()->setImage(images::vector(icon.withColor(brx::on(BRXThemeColorBase::main))));
    titleLabel()->setStringValue(std::move(title));
    subtitleLabel()->setStringValue(std::move(subtitle));
    activate(heightAnchor() >= 72);
}

} // namespace orvane::gallery
