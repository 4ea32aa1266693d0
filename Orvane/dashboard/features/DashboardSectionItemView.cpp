/*
 * Builds a selectable button from an icon in a wrapper and a label, and keeps its look, content
 * and badge in step with later calls. The constructor leaves the building to setup, which ends in
 * updateStyle; setSelected runs updateStyle again. No field records the mode: whether the label
 * has a superview tells the full view from the icon alone. The layout chosen at construction
 * decides where the badge holder sits and, later, what badgeMeaning says about it.
 */
#include "Orvane/dashboard/features/DashboardSectionItemView.h"

#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

// Becomes the width of the wrapper. The icon is pinned to the wrapper's leading and trailing
// edges, so it takes the same width.
constexpr CGFloat iconWidth = 24;

using enum BRXThemeColorBase;
using enum BRXThemeColorOpacity;

} // namespace

DashboardSectionItemView::DashboardSectionItemView(Layouts layout)
    : imageWrapper_(views::make()), layout_(layout),
      normalBackground_(NSColor::clear(), brx::on(background, extraLight), brx::on(background, light)),
      selectedBackground_(brx::main()), selectedTint_(brx::on(main, primary)),
      normalTint_(brx::on(surface, secondary)) {
    setup(layout, iconWidth);
}

void DashboardSectionItemView::setup(Layouts layout, CGFloat iconWidth) {
    emplaceContentView(*imageWrapper_, iconView_,
                       {NSLayoutAttribute::leading, NSLayoutAttribute::top, NSLayoutAttribute::trailing}, true);
    style().apply(Arrangement{.stackPaddings = NSEdgeInsets{8, 8, 8, 8},
                              .stackHorizontalAlignment = NSLayoutAttribute::leading,
                              .contentAlignment = NSLayoutAttribute::centerY,
                              .huggingHorizontalPriority = NSLayoutPriority::required});
    // With the 8-point paddings above and below, 40 - 8 - 8 leaves 24 points, as much as the icon
    // is wide.
    style().apply(Dimensions{.minimumHeight = 40});
    style().apply(Look{.corner = RVOStyleGuide::DashboardItem::cornerSpec()});
    label_->setContentCompressionResistancePriority(NSLayoutPriority::required,
                                                    NSUserInterfaceLayoutOrientation::vertical);
    label_->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    // Comes before the switch because the selector's badge is pinned to the icon from outside it,
    // and a constraint needs both views under a common ancestor. The label has no superview yet,
    // so the call does not return early.
    showFullView();
    switch (layout) {
    case Layouts::leftSideBar:
        setupSidebarBadge();
        // In the sidebar the name resists being squeezed below its full width; the selector's low
        // priority lets it narrow and wrap between words instead.
        label_->setContentCompressionResistancePriority(NSLayoutPriority::required,
                                                        NSUserInterfaceLayoutOrientation::horizontal);
        break;
    case Layouts::featuresSelector:
        addAutolayoutSubviews(*this, {badgeView_});
        addSizeConstraints(*badgeView_, 16, 16);
        pin(*badgeView_, *iconView_,
            {.horizontal = HorizontalAlignment::invertedNatural,
             .vertical = NSLayoutAttribute::bottom,
             .paddingX = 4,
             .paddingY = 4});
        label_->setContentCompressionResistancePriority(NSLayoutPriority::defaultLow,
                                                        NSUserInterfaceLayoutOrientation::horizontal);
        break;
    }
    activate(imageWrapper_->widthAnchor() == iconWidth);
    updateStyle();
}

void DashboardSectionItemView::setupSidebarBadge() {
    // The dot is a subview of the icon, so it moves with it. It starts hidden, which also keeps
    // badgeMeaning silent until the host unhides it.
    addAutolayoutSubviews(*iconView_, {badgeView_});
    badgeView_->style().apply({.background = BRXFill::color(brx::critical()), .corner = BRXCornerSettings::round()});
    addSizeConstraints(*badgeView_, 12, 12);
    pin(*badgeView_, *iconView_,
        {.horizontal = HorizontalAlignment::invertedNatural, .vertical = NSLayoutAttribute::top});
    badgeView_->setHidden(true);
}

// Makes the mark when it is first needed and keeps it in the field. Emptying the holder detaches
// the mark without destroying it, so the next warning uses the same one.
NSView& DashboardSectionItemView::warningBadgeView() {
    if (!warningBadgeView_) {
        const auto mark = make<BRXStatusView>(BRXStatusView::State::warning);
        mark->apply(BRXStatusView::SecondaryType::filled, BRXStatusView::Layout::small,
                    BRXStatusView::ColorScheme::colored);
        warningBadgeView_ = mark;
    }
    return *warningBadgeView_;
}

void DashboardSectionItemView::setSelected(bool selected) {
    // The base goes first: updateStyle reads isSelected() back, and would paint the old look if it
    // ran before the new state was stored.
    BRXStackButton::setSelected(selected);
    updateStyle();
}

void DashboardSectionItemView::showFullView() {
    if (label_->superview())
        return;
    showContent({BRXStackContentWrapper::view(imageWrapper_), BRXStackContentWrapper::view(label_)});
}

void DashboardSectionItemView::showIconOnly() {
    if (!label_->superview())
        return;
    showContent({BRXStackContentWrapper::view(imageWrapper_)});
}

// Layout is forced before the tracking areas are updated, so that these follow the new frames and
// not those of the previous mode.
void DashboardSectionItemView::showContent(const Content& content) {
    setContent(content);
    layoutSubtreeIfNeeded();
    updateTrackingAreas();
}

void DashboardSectionItemView::showBadge(BadgeTypes type) {
    switch (type) {
    case BadgeTypes::none: removeSubviews(*badgeView_); break;
    case BadgeTypes::warning: emplaceContentView(*badgeView_, &warningBadgeView(), true); break;
    }
}

// Joins both texts with a full stop when both exist: "Opens backups" and "Warning" give "Opens
// backups. Warning". If either is empty, plain concatenation gives the other alone, without a
// stray separator.
std::string DashboardSectionItemView::accessibilityHelp() const {
    std::string help = BRXStackButton::accessibilityHelp();
    const std::string badge = badgeMeaning();
    if (badge.empty() || help.empty())
        return help + badge;
    return help + ". " + badge;
}

std::string DashboardSectionItemView::badgeMeaning() const {
    if (badgeView_->isHiddenOrHasHiddenAncestor())
        return {};
    // A mark that was once made stays in the field after its removal, so its superview must be
    // compared too. This test precedes the layout's, so a sidebar dot holding the mark reads as a
    // warning.
    if (warningBadgeView_ && warningBadgeView_->superview() == badgeView_.get())
        return AccessibilityTexts::SeverityWarning();
    // The sidebar's holder is the dot itself; the selector's shows nothing until it holds a mark.
    return layout_ == Layouts::leftSideBar ? AccessibilityTexts::NeedsAttention() : std::string();
}

void DashboardSectionItemView::updateStyle() {
    const bool selected = isSelected();
    const NSColor& tint = selected ? selectedTint_ : normalTint_;
    const auto& background = selected ? selectedBackground_ : normalBackground_;
    // The settings hold colours by control state, while the look wants fills, so map turns each
    // colour into a fill and keeps the states apart.
    style().apply(Look{.background = BRXStatefulSettings<BRXFill>(background.map(BRXFill::color))});
    label_->style().apply(
        BRXFontSettings(selected ? selectedFont_ : BRXBrandFont::body2, tint, NSTextAlignment::natural));
    iconView_->style().apply(tint);
}

} // namespace orvane
