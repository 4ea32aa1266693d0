#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/views/BRXBadge.h"
#include "host/Halvex/models/NotificationAreaFeedItemPlacement.h"
#include "host/Halvex/models/NotificationSeverity.h"
#include "platform/views/NSImageView.h"
#include "platform/views/NSStackView.h"

#include <variant>

namespace orvane {

enum class NotificationLayout { big, bigWithIllu, small };

/// The small mark at the icon's bottom trailing corner.
struct IconBadgeType {
    /// A count on the main colour.
    struct Postponed {
        unsigned count;
        bool operator==(const Postponed&) const = default;
    };
    enum class Mark { warning, attention, success };

    static IconBadgeType postponed(unsigned count) { return {Postponed{count}}; }
    static IconBadgeType warning() { return {Mark::warning}; }
    static IconBadgeType attention() { return {Mark::attention}; }
    static IconBadgeType success() { return {Mark::success}; }

    std::variant<Postponed, Mark> value;
    bool operator==(const IconBadgeType&) const = default;
};

/// An item of the notification feed: an icon with an optional badge, a title, a description and one button, and in
/// the big layout an optional tag over the title and a "Don't show again" link under the button. The host writes the
/// texts into the labels and the button, and gives the card its action block, which the button's clicks reach.
///
/// - Shows: the icon and badge, the tag, the title, the description, the button and the "Don't show again" link, as the
///   layout has them.
/// - States: those of its button and link; its severity.
/// - Keys: those of its button and link.
/// - Accessibility: a group named for its severity around its texts and controls; the button carries the card's
///   identifier.
/// - Reports: the button's clicks to the card's action block.
/// - Owner: the notification feed that shows it.
class RVOCardView : public BRXStatefulView {
public:
    /// `cardId` names the card and its button to tests and reports.
    RVOCardView(NotificationLayout layout, NotificationAreaFeedItemPlacement placement, const std::string& cardId);

    const Ref<NSStackView>& labelsStack() const { return labelsStack_; }
    const Ref<BRXTextField>& titleLabel() const { return titleLabel_; }
    const Ref<BRXTextField>& descriptionLabel() const { return descriptionLabel_; }
    /// Holds one view: the icon, an illustration or the host's own.
    const Ref<NSView>& iconPlaceholder() const { return iconPlaceholder_; }
    const Ref<BRXBadge>& iconBadgeView() const { return iconBadgeView_; }
    const Ref<NSStackView>& buttonStack() const { return buttonStack_; }
    const Ref<BRXTextButton>& actionButton() const { return actionButton_; }
    /// The strip behind the icon in the big layouts.
    const Ref<NSImageView>& background() const { return background_; }

    /// Null until `addDontShowAgainLink` makes it. Setting it only replaces the reference.
    const Ref<BRXStatefullTextField>& dontShowAgainLink() const { return dontShowAgainLink_; }
    void setDontShowAgainLink(Ref<BRXStatefullTextField> link) { dontShowAgainLink_ = std::move(link); }
    /// Null until `addLabel` makes it. Setting it only replaces the reference.
    const Ref<BRXTextField>& label() const { return label_; }
    void setLabel(Ref<BRXTextField> label) { label_ = std::move(label); }

    /// The severity's mark in the icon's place. A neutral one leaves what is there.
    void apply(NotificationSeverity severity);
    /// In the icon's place, filling it inside `padding`.
    virtual void setImage(Ref<NSImage> image, const NSEdgeInsets& padding);
    virtual void setImage(Ref<NSView> view, const NSEdgeInsets& padding);
    /// A 38-point square in the middle of the icon's place.
    virtual void setStatus(Ref<NSView> view);
    /// Adds to what earlier calls set: a count stays when a mark comes, and the other way round.
    virtual void addIconBadge(const IconBadgeType& iconBadge);
    /// In the big layout only, and once. The link has no click callback unless `action` is given.
    virtual void addDontShowAgainLink(std::function<void(BRXStatefullTextField&)> action);
    /// A tag over the title, in the big layout only, and once.
    virtual void addLabel(const std::string& string);
    /// Makes the card a group named after the severity, of the labels and the button as they stand now.
    void updateAccessibility(NotificationSeverity withSeverity);

    /// Only once it has an action block.
    bool canBecomeKeyView() const override;

protected:
    void updateLayer() override;

private:
    CGFloat badgeSize() const { return layout_ == NotificationLayout::big ? 26 : 20; }
    void setupNewLayout();
    void setupBig(bool withIllu);
    void setupSmall();
    void setMark(BRXStatusView::State state);

    Ref<NSStackView> labelsStack_;
    Ref<BRXTextField> titleLabel_;
    Ref<BRXTextField> descriptionLabel_;
    Ref<NSView> iconPlaceholder_;
    Ref<BRXBadge> iconBadgeView_ = make<BRXBadge>();
    Ref<NSStackView> buttonStack_ = make<NSStackView>();
    Ref<BRXTextButton> actionButton_ = make<BRXTextButton>();
    Ref<NSImageView> background_ = make<NSImageView>();
    const NotificationLayout layout_;
    const NotificationAreaFeedItemPlacement placement_;
    Ref<BRXStatefullTextField> dontShowAgainLink_;
    Ref<BRXTextField> label_;
    /// Of the big layout, which the link takes over when it comes.
    Ref<NSLayoutConstraint> buttonStackBottom_;
};

} // namespace orvane
