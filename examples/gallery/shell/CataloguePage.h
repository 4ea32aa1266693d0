#pragma once

#include "examples/gallery/shell/GalleryPage.h"
#include "platform/views/NSStackView.h"
#include "platform/views/text/NSTextField.h"

namespace orvane::gallery {

/// A page that shows samples in titled cards, one under the other. A subclass adds them in `viewDidLoad`.
class CataloguePage : public GalleryPage {
public:
    CGSize screenshotSize() override;
    std::string summary() const override { return summary_; }

protected:
    CataloguePage(std::string title, std::string summary);

    enum class Sizing { natural, fullWidth };
    /// A card with `content` in it, at its own width or stretched across.
    void addSection(std::string title, Ref<NSView> content, Sizing sizing = Sizing::natural);

    void loadView() override;

private:
    std::string summary_;
    Ref<NSStackView> column_;
};

// For laying out samples.

Ref<NSStackView> row(const NSViews& views, CGFloat spacing = 16,
                     NSLayoutAttribute alignment = NSLayoutAttribute::centerY);
Ref<NSStackView> column(const NSViews& views, CGFloat spacing = 16);
/// Small, quiet text that wraps when it must.
Ref<NSTextField> note(std::string text);
/// A sample with a note centred under it. Stretched, it keeps the sample at the top and the note at the bottom: in a
/// row aligned by height, the notes of samples of different heights share one line, and the samples keep theirs.
Ref<NSView> captioned(Ref<NSView> sample, std::string caption);

} // namespace orvane::gallery
