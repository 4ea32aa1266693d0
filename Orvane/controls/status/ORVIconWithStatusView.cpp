/*
 * Draws an image on a round background inside a ring that shows status and progress, with a badge
 * in a bottom corner. A status is shown through apply, which colours the arc, rebuilds the badge,
 * sets the progress and hides or shows the badge. The constructor, show and stopProgressAnimation
 * first bring the view to a neutral look, Info with a full ring. startProgressAnimation changes
 * the ring directly, until show or stopProgressAnimation resets it.
 */
#include "Orvane/controls/status/ORVIconWithStatusView.h"

#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/StringFormat.h"

namespace orvane {
namespace {

NSColor trackColor() {
    return brx::on(BRXThemeColorBase::surface, BRXThemeColorOpacity::light);
}

// Info takes the track's own colour, so its arc can't be told from the ring behind it. A status
// that is none of the three tested here is critical.
NSColor arcColor(const ORVIconWithStatusView::Status& status) {
    using View = ORVIconWithStatusView;
    if (std::holds_alternative<View::Primary>(status))
        return brx::accent();
    if (std::holds_alternative<View::Success>(status))
        return brx::success();
    if (std::holds_alternative<View::Info>(status))
        return trackColor();
    return brx::critical();
}

// The limits belong to the smaller layout: 20 gives small, 21 and 32 medium, 33 large.
BRXStatusView::Layout markLayout(CGFloat badgeSize) {
    return badgeSize <= 20   ? BRXStatusView::Layout::small
           : badgeSize <= 32 ? BRXStatusView::Layout::medium
                             : BRXStatusView::Layout::large;
}

} // namespace

ORVIconWithStatusView::ORVIconWithStatusView(Ref<NSImage> image, const Sizes& sizes, bool customBadge)
    : imageView_(makeImageView(nullptr)), badgeView_(views::make()), sizes_(sizes), usesCustomBadge_(customBadge) {
    // Later siblings are drawn over earlier ones, so the order is background, ring, image, badge.
    emplaceContentView(*this, imageBackgroundView_, true);
    emplaceContentView(*this, statusBorder_, false);
    statusBorder_->setAccessibilityElement(false); // It draws the status that the owner's name or badge tells.
    addAutolayoutSubviews(*this, {imageView_, badgeView_});
    addSizeConstraints(*statusBorder_, sizes_.borderViewSize);
    statusBorder_->setBackgroundLine(stroke(trackColor(), statusBorder_->backgroundLine()));
    imageBackgroundView_->style().apply({.corner = BRXCornerSettings::round()});
    addSizeConstraints(*imageView_, sizes_.imageSize);
    pin(*imageView_, *this, {.horizontal = HorizontalAlignment::center, .vertical = NSLayoutAttribute::centerY});
    addSizeConstraints(*badgeView_, sizes_.badgeSize);
    pin(*badgeView_, *this,
        {.horizontal = HorizontalAlignment::invertedNatural, .vertical = NSLayoutAttribute::bottom});
    resetAnimation();
    apply(Info{}, true, 1);
    setImage(std::move(image));
}

// Takes the line by value, so the caller's current style is kept except for its stroke. The track
// and the arc both go through here and so share one width and round ends.
BRXLineStyle ORVIconWithStatusView::stroke(const NSColor& color, BRXLineStyle line) const {
    line.setStroke({.color = color,
                    .width = sizes_.borderWidth,
                    .cap = CGLineCap::round,
                    .pattern = {},
                    .phase = 0,
                    .patternModification = BRXLinePatternModification::resizeSpaceBetweenPatterns,
                    .patternCount = std::nullopt});
    return line;
}

void ORVIconWithStatusView::resetAnimation() {
    statusBorder_->stopAnimating();
    statusBorder_->restartAnimating();
}

void ORVIconWithStatusView::apply(const Status& status, bool showBadge, CGFloat progress) {
    status_ = status;
    statusBorder_->setProgressLine(stroke(arcColor(status), statusBorder_->progressLine()));
    // A custom badge survives status changes; only its visibility is set below. Otherwise the old
    // badge is removed first, because Info has no content that could replace it.
    if (!usesCustomBadge_) {
        removeSubviews(*badgeView_);
        if (const auto content = badgeContent(status))
            emplaceContentView(*badgeView_, content, true);
    }
    statusBorder_->setProgress(progress);
    badgeView_->setHidden(!showBadge);
}

Ref<NSView> ORVIconWithStatusView::badgeContent(const Status& status) const {
    if (const auto* primary = std::get_if<Primary>(&status)) {
        const auto badge = make<BRXFillView>(
            BRXFillView::Settings{.background = BRXFill::color(brx::accent()), .corner = BRXCornerSettings::round()});
        const auto count = make<BRXTextField>();
        count->setupAsLabel();
        // The colour given last replaces the background-based one, since the text lies on the
        // accent fill.
        count->apply(BRXFontSettings(BRXBrandFont::caption, BRXThemeColorBase::background, NSTextAlignment::center,
                                     BRXThemeColorOpacity::primary)
                         .with({.color = brx::on(BRXThemeColorBase::accent)}));
        count->setLineBreakMode(NSLineBreakMode::byWordWrapping);
        count->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                       NSUserInterfaceLayoutOrientation::horizontal);
        count->setStringValue(localizedDecimal(primary->count));
        emplaceContentView(*badge, count, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, false);
        return badge;
    }
    if (std::holds_alternative<Info>(status))
        return nullptr;
    // Primary and Info have returned by now, so what isn't Success gets the warning mark, matching
    // the critical colour of its arc.
    const auto mark = make<BRXStatusView>(std::holds_alternative<Success>(status) ? BRXStatusView::State::success
                                                                                  : BRXStatusView::State::warning);
    mark->apply(BRXStatusView::SecondaryType::filled, markLayout(sizes_.badgeSize),
                BRXStatusView::ColorScheme::colored);
    addSizeConstraints(*mark, sizes_.badgeSize);
    return mark;
}

void ORVIconWithStatusView::show(const Status& status, CGFloat progress, bool showBadge) {
    resetAnimation();
    apply(Info{}, true, 1);
    apply(status, showBadge, progress);
}

void ORVIconWithStatusView::setBackgroundColor(const NSColor& color) {
    imageBackgroundView_->style().apply({.background = BRXFill::color(color)});
}

// Has an effect only if the constructor was told of a custom badge; otherwise apply decides the
// badge's content. Null empties it.
void ORVIconWithStatusView::setBadge(Ref<NSView> view) {
    if (!usesCustomBadge_)
        return;
    if (view)
        emplaceContentView(*badgeView_, std::move(view), true);
    else
        removeSubviews(*badgeView_);
}

void ORVIconWithStatusView::startProgressAnimation() {
    statusBorder_->setProgressLine(stroke(brx::accent(), statusBorder_->progressLine()));
    badgeView_->setHidden(true);
    statusBorder_->setProgress(0.5);
    statusBorder_->startAnimating();
}

// Ends in the neutral look and sets status_ to Info; a status from before the animation has to be
// shown again by the caller.
void ORVIconWithStatusView::stopProgressAnimation() {
    resetAnimation();
    apply(Info{}, true, 1);
}

} // namespace orvane
