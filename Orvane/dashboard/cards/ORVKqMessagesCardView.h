#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// A one-row message card on a raised tile: an alert doodle with an icon and a status badge, a highlighted title over
/// a subtitle, and one button at the trailing side. The caller gives it its height.
///
/// - Shows: the doodle with its icon and badge, the title over the subtitle, and the button.
/// - States: its badge's status.
/// - Keys: those of its button.
/// - Accessibility: those of its texts and button; the title's description is what the badge tells, "Warning" or
///   "Critical".
/// - Reports: none of its own; its controller gives the button its action.
/// - Owner: the controller that shows it, such as that of a protection component's error.
class ORVKqMessagesCardView final : public BRXFillView {
public:
    enum class Badge { none, critical, warning };

    explicit ORVKqMessagesCardView(const CGRect& frame = {});

    /// What "[h]" and "[/h]" enclose stands out.
    void setTitle(const std::string& title);
    /// The doodle is critical with either badge.
    void setIcon(Ref<NSImage> image, Badge badge);

    /// The caller writes the subtitle into it.
    const Ref<BRXTextField>& subtitleLabel() const { return subtitleLabel_; }
    /// The caller gives it its title and action.
    const Ref<BRXTextButton>& button() const { return button_; }

private:
    void setupLayout();

    Ref<BRXTextField> titleLabel_;
    Ref<BRXTextField> subtitleLabel_;
    Ref<BRXTextButton> button_;
    Ref<NSImageView> illustrationView_ = make<NSImageView>();
    Ref<NSImageView> iconImageView_ = make<NSImageView>();
    Ref<BRXFillView> iconBadgeView_;
};

} // namespace orvane
