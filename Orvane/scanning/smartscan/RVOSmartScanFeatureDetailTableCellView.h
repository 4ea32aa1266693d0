#pragma once

#include "host/BrenvaUIKit/text/BRXParallaxPathControlWrapper.h"
#include "host/BrenvaUIKit/text/BRXParallaxTextField.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// A row of a smart-scan detail list: a folder, a name and a location whose parts open on the desktop when clicked.
///
/// - Shows: the folder icon, the name and the location.
/// - States: none.
/// - Keys: those of its location's parts.
/// - Accessibility: those of its texts.
/// - Reports: none; a click on the location opens the file on the desktop.
/// - Owner: the detail list's table, which may reuse it.
class RVOSmartScanFeatureDetailTableCellView : public NSView {
public:
    explicit RVOSmartScanFeatureDetailTableCellView(const CGRect& frame = {});

    void setName(const std::string& name);
    /// A location inside `relativeTo` is shown from there on. Without one, the row shows no path.
    void setLocation(std::optional<URL> location, const std::optional<URL>& relativeTo = std::nullopt);

private:
    void setupCell();

    Ref<NSImageView> icon_ = make<NSImageView>();
    Ref<BRXParallaxTextField> nameField_ = make<BRXParallaxTextField>();
    Ref<BRXParallaxPathControlWrapper> locationField_ = make<BRXParallaxPathControlWrapper>();
};

} // namespace orvane
