#pragma once

#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/NSImageView.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// The body of a sheet for while the person has to wait: a picture centred over one line of text, on the surface
/// colour. It has no buttons; the host ends the sheet when the work is over.
///
/// - Shows: the picture over the line of text.
/// - States: none.
/// - Keys: none; the sheet keeps the keys until the host ends it.
/// - Accessibility: those of its text.
/// - Reports: none.
/// - Owner: the window that presents it as a sheet, until the host ends it.
class ORVProgressSheetController : public NSViewController {
public:
    ORVProgressSheetController();

    /// What the sheet shows. Give it its picture directly.
    const Ref<NSImageView>& icon() const { return icon_; }
    const Ref<BRXTextField>& headerField() const { return headerField_; }
    /// Read once, when the view is built.
    const BRXStatefulSettings<NSColor>& backgroundColors() const { return backgroundColors_; }
    void setBackgroundColors(BRXStatefulSettings<NSColor> colors) { backgroundColors_ = colors; }
    /// Kept for the host. It is not shown: `icon` shows its own image.
    const Ref<NSImage>& image() const { return image_; }
    void setImage(Ref<NSImage> image) { image_ = std::move(image); }
    /// Kept for the host. The platform's pictures are still, so it changes nothing on show.
    bool imageAnimates() const { return imageAnimates_; }
    void setImageAnimates(bool animates) { imageAnimates_ = animates; }
    std::string header() const { return headerField_->stringValue(); }
    void setHeader(std::string header) { headerField_->setStringValue(std::move(header)); }

protected:
    void loadView() override;

private:
    Ref<NSImageView> icon_ = make<NSImageView>();
    Ref<BRXTextField> headerField_ = make<BRXTextField>();
    BRXStatefulSettings<NSColor> backgroundColors_{brx::surface(), std::nullopt, std::nullopt};
    Ref<NSImage> image_;
    bool imageAnimates_ = false;
};

} // namespace orvane
