/*
 * Lays out a table row once, in the constructor, with an icon, a name field and a path control
 * side by side. After that a reused row needs only new values through its two setters, and a click
 * on the path goes to the workspace without passing through the row's owner.
 */
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureDetailTableCellView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/views/Decorations.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/utilities/URLs.h"
#include "platform/core/text/OutsideText.h"

namespace orvane {

RVOSmartScanFeatureDetailTableCellView::RVOSmartScanFeatureDetailTableCellView(const CGRect& frame) : NSView(frame) {
    setupCell();
}

void RVOSmartScanFeatureDetailTableCellView::setupCell() {
    icon_->setImage(images::vector(vectorImages::ic_24_folder()));
    nameField_->setFontSettings({BRXBrandFont::body1, BRXThemeColorBase::background, NSTextAlignment::center});
    // Whatever the control reports, what opens is the file at its path.
    locationField_->onClick = [](const URL& url) { openInWorkspace(URL::fileURLWithPath(url.path())); };
    addHorizontalSeparator(*this, NSLayoutAttribute::bottom);

    // The subviews go in first, because constraints can be activated only between views of one
    // hierarchy.
    addAutolayoutSubviews(*this, {icon_, nameField_, locationField_});
    // Nothing ties the location to the row's trailing edge. The name runs from 8 + 24 + 16 = 48 to
    // 48 + 256 = 304 and the location from there to 304 + 460 = 764, however wide the row is.
    NSLayoutConstraint::activate({
        icon_->leadingAnchor() == leadingAnchor() + 8,
        icon_->centerYAnchor() == centerYAnchor(),
        icon_->widthAnchor() == 24,
        icon_->heightAnchor() == 24,
        nameField_->leadingAnchor() == icon_->trailingAnchor() + 16,
        nameField_->trailingAnchor() == locationField_->leadingAnchor(),
        nameField_->centerYAnchor() == centerYAnchor(),
        nameField_->widthAnchor() == 256,
        locationField_->centerYAnchor() == centerYAnchor(),
        locationField_->widthAnchor() == 460,
        locationField_->heightAnchor() == 24,
    });
}

void RVOSmartScanFeatureDetailTableCellView::setName(const std::string& name) {
    nameField_->setStringValue(outsideText::oneLine(name));
}

void RVOSmartScanFeatureDetailTableCellView::setLocation(std::optional<URL> location,
                                                         const std::optional<URL>& relativeTo) {
    locationField_->show(std::move(location), relativeTo);
}

} // namespace orvane
