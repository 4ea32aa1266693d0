#pragma once

#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A card on the tile look that presents one warning: an icon on a disc of the main colour with an optional severity
/// badge, a title and a subtitle, and one button at the trailing edge. At least 300 by 80 points.
///
/// The card itself is disabled and installs no action: the host gives the button its action, and may give the card
/// an action block, which a screen reader's press runs.
///
/// - Shows: the icon on its disc with the badge, the title and subtitle, and the button.
/// - States: the badge's severity; the card itself disabled.
/// - Keys: those of its button.
/// - Accessibility: a button when it has no actions inside, a group otherwise; a reader's press runs the action block.
///   Named by its title; its description is what the badge tells, "Warning" or "Critical", then its subtitle.
/// - Reports: none of its own; the host gives the button its action.
/// - Owner: the warning-card stack of a screen.
class ORVWarningCardView final : public BRXSimpleButton {
public:
    enum class Badge { none, warning, critical };

    explicit ORVWarningCardView(const CGRect& frame = {});

    const Ref<BRXTextField>& title() const { return title_; }
    const Ref<BRXTextField>& subtitle() const { return subtitle_; }
    /// Holds the button; the host may empty it, and the card is then one button to a screen reader.
    const Ref<NSStackView>& actionContainer() const { return actionContainer_; }
    const Ref<BRXTextButton>& button() const { return button_; }

    /// Every colour of the icon becomes the colour for content on the main colour.
    void setIcon(const BRXVectorImage& vector, Badge badge);

    std::string accessibilityLabel() const override;
    std::string accessibilityHelp() const override;
    NSAccessibilityRole accessibilityRole() const override;
    Elements accessibilityChildren() const override;
    /// Runs the card's action where it has one, else the button's while it is in place.
    bool accessibilityPerformPress() override;

private:
    void setupLayout();
    bool hasActions() const { return !actionContainer_->arrangedSubviews().empty(); }

    Ref<BRXStatefulImageView> iconImageView_ = make<BRXStatefulImageView>();
    Ref<BRXFillView> iconBackgroundView_;
    Ref<BRXFillView> iconBadgeView_;
    Ref<BRXTextField> title_;
    Ref<BRXTextField> subtitle_;
    Ref<NSStackView> actionContainer_;
    Ref<BRXTextButton> button_;
    Ref<NSStackView> titlesStack_;
    Badge badge_ = Badge::none;
};

} // namespace orvane
