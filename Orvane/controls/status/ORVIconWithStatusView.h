#pragma once

#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSImageView.h"

#include <variant>

namespace orvane {

/// An icon on a round background inside a status ring, with a badge at the ring's trailing bottom corner. The ring's
/// colour and length show the status, and the badge a mark, a count or a view of the owner's. While the owner waits,
/// a half ring can spin.
///
/// - Shows: the icon on its disc, the status ring, and the badge where asked.
/// - States: primary with a count, success, info, warning or alert, each with its ring's colour and length; the
///   spinning half ring while the owner waits.
/// - Keys: none.
/// - Accessibility: none of its own; it is a picture.
/// - Reports: none.
/// - Owner: the card or row that shows it.
class ORVIconWithStatusView final : public NSView {
public:
    /// An accent ring and a badge with the count.
    struct Primary {
        int count;
        bool operator==(const Primary&) const = default;
    };
    /// All is well.
    struct Success {
        bool operator==(const Success&) const = default;
    };
    /// A quiet ring and an empty badge.
    struct Info {
        bool operator==(const Info&) const = default;
    };
    /// Something wants the person's attention.
    struct Warning {
        bool operator==(const Warning&) const = default;
    };
    /// Looks like a warning.
    struct Alert {
        bool operator==(const Alert&) const = default;
    };
    using Status = std::variant<Primary, Success, Info, Warning, Alert>;

    /// The measures of the icon, its badge and its ring.
    struct Sizes {
        CGFloat imageSize;
        CGFloat badgeSize;
        /// Of the ring, which is the size of the whole view.
        CGFloat borderViewSize;
        CGFloat borderWidth;
    };

    /// With `customBadge`, the badge shows only what `setBadge` puts in it.
    ORVIconWithStatusView(Ref<NSImage> image, const Sizes& sizes, bool customBadge);

    /// The one last shown, `Info` at first.
    const Status& status() const { return status_; }
    const Ref<NSImage>& image() const { return imageView_->image(); }
    void setImage(Ref<NSImage> image) { imageView_->setImage(std::move(image)); }

    /// Stops any spinning first. `progress` is the share of the ring, from 0 to 1.
    void show(const Status& status, CGFloat progress, bool showBadge);
    void showStatusCircle(bool show) { statusBorder_->setHidden(!show); }
    void setBackgroundColor(const NSColor& color);
    /// Only with a custom badge. Null empties the badge.
    void setBadge(Ref<NSView> view);

    /// A spinning half ring in the accent colour, without the badge. The status stays as it was.
    void startProgressAnimation();
    /// A full quiet ring with the badge, and the status `Info`.
    void stopProgressAnimation();

private:
    void apply(const Status& status, bool showBadge, CGFloat progress);
    void resetAnimation();
    Ref<NSView> badgeContent(const Status& status) const;
    BRXLineStyle stroke(const NSColor& color, BRXLineStyle line) const;

    Status status_ = Info{};
    Ref<NSImageView> imageView_;
    Ref<BRXFillView> imageBackgroundView_ = make<BRXFillView>();
    Ref<BRXCircularProgressView> statusBorder_ = make<BRXCircularProgressView>();
    Ref<NSView> badgeView_;
    const Sizes sizes_;
    const bool usesCustomBadge_;
};

} // namespace orvane
