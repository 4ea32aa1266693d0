#pragma once

#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// A disc that shows a centred image, an image that fills it, or a short centred text, with a place for a badge at its
/// trailing bottom corner that stays above the content.
///
/// - Shows: the disc with its image or text, and the badge.
/// - States: none.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: none.
/// - Owner: the view that places it, which also gives it its badge.
class RVOAvatarView final : public BRXFillView {
public:
    explicit RVOAvatarView(const CGRect& frame = {});

    BRXFillView& backgroundView() { return *this; }

    /// Shows at once. The content set-ups that have a fill use it.
    const NSColor& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(NSColor color);

    /// Where the owner puts a badge. It takes its size from what is put in it. A view given here replaces only the
    /// reference: it is not put in the avatar.
    const Ref<NSView>& badgePlace() const { return badgePlace_; }
    void setBadgePlace(Ref<NSView> view) { badgePlace_ = std::move(view); }

    /// The image fills the disc, which is then clear.
    void setupWithFullSizeImage(Ref<NSImage> image, std::optional<NSImageScaling> scaling);
    /// The image as a square of `size`, centred on the fill.
    void setupWithSize(CGFloat size, Ref<NSImage> image);
    void setupWithText(std::string text, const BRXFontSettings& settings);

private:
    void setup();
    /// Below the badge place, in place of what was shown.
    void showContent(Ref<NSView> content, bool fills);

    NSColor backgroundColor_ = brx::main();
    Ref<NSView> badgePlace_ = make<NSView>();
    Weak<NSView> content_;
};

} // namespace orvane
