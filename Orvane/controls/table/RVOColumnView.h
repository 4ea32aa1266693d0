#pragma once

#include "Orvane/controls/table/RVOTableColumnDescriptor.h"
#include "UIToolKit/HorizontalAlignment.h"
#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXParallaxPathControlWrapper.h"
#include "host/BrenvaUIKit/text/BRXParallaxTextField.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// One cell of a multi-column row. The row makes it from a column descriptor; a screen finds it by its tag and gives
/// it its content with one of the set-ups, each of which returns the content to be filled in.
///
/// Every set-up replaces what the cell held, except the text-button ones, which add to it. The row decides when the
/// cell shows: it reads `autohide` and `keepHidden` at each of its state updates.
///
/// - Shows: the content of its set-up: a label, an image, an image or text button, a path, or a view of the screen's.
/// - States: shown or hidden, as its row decides.
/// - Keys: those of its content.
/// - Accessibility: that of its content; a button gets the identifier given to its set-up.
/// - Reports: none of its own.
/// - Owner: its row.
class RVOColumnView : public BRXFillView {
public:
    explicit RVOColumnView(const CGRect& frame = {});

    const RVOTableColumnTag& columnTag() const { return columnTag_; }
    void setColumnTag(RVOTableColumnTag tag) { columnTag_ = std::move(tag); }
    const std::optional<RVOTableColumnDescriptor::Header>& header() const { return header_; }
    void setHeader(std::optional<RVOTableColumnDescriptor::Header> header) { header_ = std::move(header); }
    bool autohide() const { return autohide_; }
    void setAutoHide(bool autohide) { autohide_ = autohide; }
    /// Hidden whatever the row's state.
    bool keepHidden() const { return keepHidden_; }
    void setKeepHidden(bool keepHidden) { keepHidden_ = keepHidden; }

    /// Between the leading and trailing edges, centred vertically, truncating at the tail.
    Ref<NSTextField> setupAsLabel(const BRXFontSettings& font);
    Ref<NSTextField> setupWithLabel(Ref<NSTextField> label);
    /// 24 by 24, against the trailing edge.
    Ref<NSImageView> setupAsIcon();
    /// Centred, at that size.
    Ref<NSImageView> setupAsImage(CGFloat width, CGFloat height);
    Ref<NSImageView> setupWithImage(Ref<NSImageView> imageView, CGFloat width, CGFloat height);
    /// Centred, at that size.
    Ref<NSView> setupWithCustomView(CGFloat width, CGFloat height, Ref<NSView> view);
    /// Filling the cell.
    Ref<NSView> setupWithCustomView(Ref<NSView> view);
    /// Centred.
    Ref<BRXImageButton> setupWithImageButton(Ref<BRXImageButton> button);
    /// At the given horizontal attribute, centred vertically.
    Ref<BRXImageButton> setupWithImageButton(Ref<BRXImageButton> button, NSLayoutAttribute horizontalAlignment);
    /// A plain button without an action, centred.
    Ref<BRXImageButton> setupAsImageButton(const BRXVectorImage& vector,
                                           const BRXAccessibilityIdentifier& accessibilityId);
    Ref<BRXImageButton> setupAsImageButton(const BRXVectorImage& vector, int width, int height,
                                           const BRXAccessibilityIdentifier& accessibilityId);
    Ref<BRXImageButton> setupAsImageButton(const BRXAssetSettings& assets,
                                           const BRXAccessibilityIdentifier& accessibilityId);
    Ref<BRXParallaxTextField> setupAsParallaxLabel(const BRXFontSettings& font);
    Ref<BRXParallaxTextField> setupWithParallax(Ref<BRXParallaxTextField> field);
    /// From the leading edge, no further than the trailing one.
    Ref<BRXParallaxPathControlWrapper> setupAsParallaxPathControl();
    Ref<BRXParallaxPathControlWrapper> setupWithParallax(Ref<BRXParallaxPathControlWrapper> control);
    /// An untitled button without an action, 12 points in from the top, the bottom and the side it is aligned to.
    /// It joins what the cell holds.
    Ref<BRXTextButton> setupAsTextButton(BRXComponentType::Control::Style withStyle,
                                         BRXComponentType::Control::Size size, HorizontalAlignment alignment,
                                         const BRXAccessibilityIdentifier& accessibilityId);
    Ref<BRXTextButton> setupWithTextButton(Ref<BRXTextButton> button, HorizontalAlignment alignment);

    // The content, which is the first subview. Asking for a kind that the cell was not set up with, or asking an
    // empty cell, is a programming error.

    Ref<NSTextField> labelView() const { return content<NSTextField>(); }
    Ref<NSImageView> imageView() const { return content<NSImageView>(); }
    Ref<BRXImageButton> imageButton() const { return content<BRXImageButton>(); }
    Ref<BRXParallaxTextField> parallaxLabel() const { return content<BRXParallaxTextField>(); }
    Ref<BRXParallaxPathControlWrapper> parallaxPathControl() const { return content<BRXParallaxPathControlWrapper>(); }
    Ref<BRXTextButton> textButton() const { return content<BRXTextButton>(); }
    Ref<NSView> customView() const { return content<NSView>(); }

private:
    template <class T>
    Ref<T> content() const {
        Ref<T> found = subviews().empty() ? nullptr : subviews().front().template as<T>();
        if (!found)
            fatalError("The cell holds no such view");
        return found;
    }
    template <class T>
    Ref<T> place(Ref<T> view, std::initializer_list<NSLayoutAttribute> anchors);
    template <class T>
    Ref<T> placeCentred(Ref<T> view, std::optional<CGSize> size);
    Ref<BRXImageButton> placeImageButton(const BRXStackButton::Settings& settings);

    bool autohide_ = false;
    std::optional<RVOTableColumnDescriptor::Header> header_;
    RVOTableColumnTag columnTag_ = RVOTableColumnTag::none;
    bool keepHidden_ = false;
};

} // namespace orvane
