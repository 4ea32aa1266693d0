/*
 * Draws one scan step as a row and keeps its badge in line with three stored values: the result,
 * the obsolete flag and the busy flag. Each of their setters stores its value and has
 * refreshBadge() rebuild the badge from all three, so the order of the calls doesn't matter.
 * Titles take their fonts from the shared visuals and their highlight colour from the step's own.
 * The click action decides both whether the arrow is there and whether a click counts as handled.
 */
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureElementView.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

// Ends the program when no visuals are set. The constructor calls this in its initialiser list, so
// even making a tile needs them. The reference is borrowed from the current provider and is used
// within one call, never stored.
const SmartScanVisualsProvider& visuals() {
    const Ref<SmartScanVisualsProvider>& current = SmartScanVisuals::current();
    if (!current)
        fatalError("The smart scan's visuals are not set");
    return *current;
}

// Both lines of the spinner come from here, so that the arc and the ring under it have the same
// width.
BRXLineStyle spinnerLine(const NSColor& color, CGLineCap cap) {
    return {{.color = color, .width = 1.5, .cap = cap}};
}

} // namespace

// `style` must not be null, as the colours of the badge and of the highlights are read through it
// without a check.
RVOSmartScanFeatureElementView::RVOSmartScanFeatureElementView(Ref<SmartScanStepVisualsProvider> style,
                                                               std::optional<BRXAccessibilityIdentifier> identifier)
    : BRXTableCellViewWithHover(CGRect{}),
      titleLabel_(ORVViewFactory::CreateLabel(visuals().titleFontSettings(), NSLineBreakMode::byWordWrapping)),
      subtitleLabel_(ORVViewFactory::CreateLabel(visuals().subtitleFontSettings(), NSLineBreakMode::byWordWrapping)),
      style_(std::move(style)) {
    if (identifier)
        setAccessibilityIdentifier(identifier->rawValue);
    setupLayout();
}

void RVOSmartScanFeatureElementView::setupLayout() {
    badge_->style().apply({.corner = BRXCornerSettings::ratio(0.45)});
    iconView_->setBackgroundColor(brx::main());
    iconView_->setupWithSize(24, nullptr);
    // The separator belongs to the background view, which is pinned to all four edges, so it ends
    // up at the bottom of the row.
    addHorizontalSeparator(*backgroundView_, NSLayoutAttribute::bottom);
    const auto texts = VStack({.spacing = 0,
                               .alignment = HorizontalAlignment::natural,
                               .views = {titleLabel_, subtitleLabel_},
                               .gravity = NSStackViewGravity::top});
    // The badge lies over the icon.
    addAutolayoutSubviews(*this, {backgroundView_, iconView_, texts, badge_});
    // Pinning needs both views in the hierarchy, so it follows addAutolayoutSubviews().
    pin(*badge_, *iconView_,
        {.horizontal = HorizontalAlignment::invertedNatural, .vertical = NSLayoutAttribute::bottom});
    // The texts start at 16 + 40 + 8 = 64 and stop 32 short of the end, which leaves room for the
    // arrow. In a row 400 wide they get 304.
    NSLayoutConstraint::activate(constraintsForSubviewContent(*texts) +
                                 NSLayoutConstraints{
                                     heightAnchor() == 72,
                                     badge_->widthAnchor() == 16,
                                     badge_->heightAnchor() == 16,
                                     iconView_->widthAnchor() == 40,
                                     iconView_->heightAnchor() == 40,
                                     iconView_->leadingAnchor() == leadingAnchor() + 16,
                                     iconView_->centerYAnchor() == centerYAnchor(),
                                     texts->leadingAnchor() == iconView_->trailingAnchor() + 8,
                                     texts->trailingAnchor() == trailingAnchor() - 32,
                                     texts->centerYAnchor() == centerYAnchor(),
                                     backgroundView_->topAnchor() == topAnchor(),
                                     backgroundView_->leadingAnchor() == leadingAnchor(),
                                     backgroundView_->trailingAnchor() == trailingAnchor(),
                                     backgroundView_->bottomAnchor() == bottomAnchor(),
                                 });
}

void RVOSmartScanFeatureElementView::setResolved(std::optional<bool> resolved) {
    resolved_ = resolved;
    refreshBadge();
}

void RVOSmartScanFeatureElementView::setObsoleteWarningBadges(bool obsolete) {
    obsoleteWarningBadges_ = obsolete;
    refreshBadge();
}

void RVOSmartScanFeatureElementView::setBusy(bool busy) {
    busy_ = busy;
    refreshBadge();
}

bool RVOSmartScanFeatureElementView::badgeHidden() const {
    return badge_->isHidden();
}

// refreshBadge() never changes this, so a hidden badge stays hidden through new results and busy
// states.
void RVOSmartScanFeatureElementView::setBadgeHidden(bool hidden) {
    badge_->setHidden(hidden);
}

void RVOSmartScanFeatureElementView::setActionClick(ActionClick action) {
    actionClick_ = std::move(action);
    updateAccessoryArrow();
}

void RVOSmartScanFeatureElementView::setTitle(const std::string& title, std::optional<bool> result) {
    setText(*titleLabel_, title, visuals().titleFontSettings(), result);
}

void RVOSmartScanFeatureElementView::setSubtitle(const std::string& subtitle, std::optional<bool> result) {
    setText(*subtitleLabel_, subtitle, visuals().subtitleFontSettings(), result);
}

// The text goes in before the styles, because the highlighting works on what the label holds. With
// "[h]3 issues[/h] found" and a result of false, "3 issues" takes the issue colour and " found"
// keeps the plain style.
void RVOSmartScanFeatureElementView::setText(BRXTextField& label, const std::string& text, const BRXFontSettings& style,
                                             std::optional<bool> result) const {
    label.setStringValue(text);
    hightlightStyle(label, style.with({.color = resultColor(result)}), style);
}

void RVOSmartScanFeatureElementView::setImage(Ref<NSImage> image) {
    iconView_->setupWithSize(24, std::move(image));
}

// No result differs from false: it gives the ordinary text colour, so the highlight doesn't stand
// out by colour.
NSColor RVOSmartScanFeatureElementView::resultColor(std::optional<bool> result) const {
    if (!result)
        return brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::primary);
    return *result ? style_->successColor() : style_->issueColor();
}

// Busy comes first, then no result, then the result. After setBusy(true), a setResolved(true) is
// only stored; the later setBusy(false) brings it on show.
void RVOSmartScanFeatureElementView::refreshBadge() {
    // Cleared before the early returns, so that a busy step or one without a result doesn't keep
    // the last result's colour.
    badge_->style().apply({.background = NSColor::clear()});
    if (busy_) {
        emplaceContentView(*badge_, resolveBusyView(), true);
        resolveBusyView_->startAnimating();
        return;
    }
    // The spinner is taken out and stopped but kept for the next busy spell.
    if (resolveBusyView_) {
        resolveBusyView_->removeFromSuperview();
        resolveBusyView_->stopAnimating();
    }
    // A symbol shown before goes too, so that a step without a result shows none.
    removeSubviews(*badge_);
    if (!resolved_)
        return;
    const bool success = *resolved_;
    // The obsolete flag wins over the result for the colour alone; the symbol below still follows
    // `success`.
    const NSColor background = obsoleteWarningBadges_ ? style_->obsoleteWarningColor()
                                                      : (success ? style_->successColor() : style_->issueColor());
    badge_->style().apply({.background = background});
    const auto status = make<BRXStatusView>(success ? BRXStatusView::State::success : BRXStatusView::State::warning);
    status->apply(BRXStatusViewSettings{
        .backgroundColor = NSColor::clear(),
        .symbolColor = brx::on(success ? BRXThemeColorBase::success : BRXThemeColorBase::critical),
        .borderColor = NSColor::clear(),
        .symbolRatio = 0.5,
        .borderWidth = 2.0,
        .symbolWidth = 1.5,
        .padding = 0,
    });
    emplaceContentView(*badge_, status, true);
}

// Made at the first busy state, so a tile that is never busy has none. refreshBadge() relies on
// the null to know that there is nothing to stop.
const Ref<BRXCircularProgressView>& RVOSmartScanFeatureElementView::resolveBusyView() {
    if (!resolveBusyView_) {
        resolveBusyView_ = make<BRXCircularProgressView>();
        resolveBusyView_->setProgressLine(spinnerLine(brx::success(), CGLineCap::round));
        resolveBusyView_->setBackgroundLine(
            spinnerLine(brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::extraLight), CGLineCap::butt));
        resolveBusyView_->setProgress(0.66);
    }
    return resolveBusyView_;
}

// Acts only when the action and the arrow disagree. Replacing one action with another keeps the
// arrow there is, and no second one is stacked on it.
void RVOSmartScanFeatureElementView::updateAccessoryArrow() {
    if (actionClick_ && !accessoryArrow_) {
        accessoryArrow_ = addAccessoryArrow(*this, 12, 7, -8);
    } else if (!actionClick_ && accessoryArrow_) {
        accessoryArrow_->removeFromSuperview();
        accessoryArrow_ = nullptr;
    }
}

// The base class sees the event first in either case. With an action the click counts as handled
// whatever the base class answered; without one its answer stands.
bool RVOSmartScanFeatureElementView::mouseDown(const NSEvent& event) {
    const bool handled = BRXTableCellViewWithHover::mouseDown(event);
    if (!actionClick_)
        return handled;
    invokeCallback(*this, actionClick_, *this);
    return true;
}

// Every state other than normal gets the same tint. It is painted on the background view, behind
// the icon and the texts.
void RVOSmartScanFeatureElementView::stateDidChange(States newValue) {
    const NSColor tint =
        newValue == States::normal
            ? NSColor::clear()
            : brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::primary).withAlphaComponent(0.08);
    backgroundView_->style().apply({.background = tint});
}

} // namespace orvane
