#pragma once

#include "Orvane/controls/status/RVOAvatarView.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"
#include "host/BrenvaUIKit/views/BRXTableCellViewWithHover.h"
#include "host/Halvex/models/SmartScanVisuals.h"

namespace orvane {

/// One step of a smart scan as a row 72 points high: a round icon with a status badge on its corner, a title and a
/// subtitle, a tint under the pointer and, when clicking it does something, an arrow at the end. A separator runs
/// along its bottom, so that tiles stacked one above the other read as a list.
///
/// The fonts come from `SmartScanVisuals::current()`, which the host must have assigned before it makes a tile, and
/// the colours of the badge from the step's own visuals.
///
/// - Shows: the icon with its badge, the title and subtitle, the arrow where a click acts, and the separator.
/// - States: tinted under the pointer; the badge's status.
/// - Keys: none of its own.
/// - Accessibility: those of its texts.
/// - Reports: a click, where it acts, to its action.
/// - Owner: the host's list of smart-scan steps.
class RVOSmartScanFeatureElementView final : public BRXTableCellViewWithHover {
public:
    using ActionClick = std::function<void(RVOSmartScanFeatureElementView&)>;

    explicit RVOSmartScanFeatureElementView(Ref<SmartScanStepVisualsProvider> style,
                                            std::optional<BRXAccessibilityIdentifier> identifier = std::nullopt);

    /// None while the step has no result; true when it is resolved, false when an issue remains.
    std::optional<bool> resolved() const { return resolved_; }
    void setResolved(std::optional<bool> resolved);
    /// The badge takes the colour of a warning that no longer applies, and keeps the symbol of the result.
    bool obsoleteWarningBadges() const { return obsoleteWarningBadges_; }
    void setObsoleteWarningBadges(bool obsolete);
    /// Kept for the host; the tile doesn't read it.
    bool shouldBeHidden() const { return shouldBeHidden_; }
    void setShouldBeHidden(bool hidden) { shouldBeHidden_ = hidden; }
    /// A spinner in the badge, in place of the result.
    bool busy() const { return busy_; }
    void setBusy(bool busy);
    bool badgeHidden() const;
    void setBadgeHidden(bool hidden);
    const ActionClick& actionClick() const { return actionClick_; }
    /// Runs after a click. With one, the tile shows an arrow.
    void setActionClick(ActionClick action);

    /// The runs tagged "[h]" … "[/h]" take the colour of `result`.
    void setTitle(const std::string& title, std::optional<bool> result);
    void setSubtitle(const std::string& subtitle, std::optional<bool> result);
    /// At 24 by 24 points in the middle of the icon. None empties it.
    void setImage(Ref<NSImage> image);

    const Ref<BRXTextField>& titleLabel() const { return titleLabel_; }
    const Ref<BRXTextField>& subtitleLabel() const { return subtitleLabel_; }

    bool mouseDown(const NSEvent& event) override;

protected:
    void stateDidChange(States newValue) override;

private:
    void setupLayout();
    void refreshBadge();
    void updateAccessoryArrow();
    NSColor resultColor(std::optional<bool> result) const;
    void setText(BRXTextField& label, const std::string& text, const BRXFontSettings& style,
                 std::optional<bool> result) const;
    const Ref<BRXCircularProgressView>& resolveBusyView();

    std::optional<bool> resolved_;
    bool obsoleteWarningBadges_ = false;
    bool shouldBeHidden_ = false;
    bool busy_ = false;
    Ref<BRXTextField> titleLabel_;
    Ref<BRXTextField> subtitleLabel_;
    ActionClick actionClick_;
    Ref<BRXFillView> backgroundView_ = make<BRXFillView>();
    Ref<RVOAvatarView> iconView_ = make<RVOAvatarView>();
    Ref<BRXFillView> badge_ = make<BRXFillView>();
    Ref<BRXAccessoriesArrowView> accessoryArrow_;
    Ref<BRXCircularProgressView> resolveBusyView_;
    Ref<SmartScanStepVisualsProvider> style_;
};

} // namespace orvane
