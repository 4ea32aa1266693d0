/*
 * Shows one piece of content at a time on a round disc. Each set-up builds an image view or a
 * label, sets the disc's fill anew and hands the view to `showContent`, which takes out the former
 * one, so the set-ups can follow one another in any order. The badge place is added once, on
 * construction.
 */
#include "Orvane/controls/status/RVOAvatarView.h"

#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

RVOAvatarView::RVOAvatarView(const CGRect& frame) : BRXFillView(frame) {
    setup();
}

void RVOAvatarView::setup() {
    style().apply({.corner = BRXCornerSettings::round()});
    addAutolayoutSubviews(*this, {badgePlace_});
    pin(*badgePlace_, *this,
        {.horizontal = HorizontalAlignment::invertedNatural, .vertical = NSLayoutAttribute::bottom});
}

void RVOAvatarView::setBackgroundColor(NSColor color) {
    // Kept as well as painted: a full-size image clears the fill but not this field, so a centred
    // image or text set up later gets the colour back.
    backgroundColor_ = color;
    style().apply({.background = BRXFill::color(backgroundColor_)});
}

void RVOAvatarView::showContent(Ref<NSView> content, bool fills) {
    // The reference is weak, as the superview owns the content. Before the first set-up it is
    // null, and there is nothing to remove.
    if (const auto former = content_.lock())
        former->removeFromSuperview();
    content_ = content;
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Under everything else, so that the badge place stays in front, also once the owner has swapped the reference.
    addSubview(content, NSWindowOrderingMode::below, nullptr);
    // Filling content is tied to the disc's edges. Other content is only centred, so its size must
    // come from itself: the square of `size`, or the label's text.
    if (fills) {
        embedView(*this, content);
        return;
    }
    NSLayoutConstraint::activate(
        {content->centerXAnchor() == centerXAnchor(), content->centerYAnchor() == centerYAnchor()});
}

void RVOAvatarView::setupWithFullSizeImage(Ref<NSImage> image, std::optional<NSImageScaling> scaling) {
    const auto imageView = makeImageView(std::move(image));
    if (scaling)
        imageView->setImageScaling(*scaling);
    // Otherwise the disc's colour would show through transparent parts of the image.
    style().apply({.background = BRXFill::color(NSColor::clear())});
    showContent(imageView, true);
}

void RVOAvatarView::setupWithSize(CGFloat size, Ref<NSImage> image) {
    const auto imageView = makeImageView(std::move(image));
    addSizeConstraints(*imageView, size, size);
    style().apply({.background = BRXFill::color(backgroundColor_)});
    showContent(imageView, false);
}

void RVOAvatarView::setupWithText(std::string text, const BRXFontSettings& settings) {
    const auto label = make<BRXTextField>();
    label->setupAsLabel();
    label->apply(settings);
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    label->setStringValue(std::move(text));
    style().apply({.background = BRXFill::color(backgroundColor_)});
    showContent(label, false);
}

} // namespace orvane
