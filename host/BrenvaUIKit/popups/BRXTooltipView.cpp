/*
 * Draws a bubble and its arrow as one path round a nested view. Changes to the style or the arrow
 * mark the view for display, and updateLayer then rebuilds the path from the bounds. The nested
 * view is pinned to the edges, with room for the arrow left on the side where it stands. pointAt
 * derives side and position from where a target lies, and can be called again whenever either view
 * moves.
 */
#include "host/BrenvaUIKit/popups/BRXTooltipView.h"

#include "host/BrenvaUIKit/settings/BRXShadowSettings.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <numbers>

namespace orvane {
namespace {

CGPoint centerInTopLevelWindow(const NSView& view) {
    // A pop-up has coordinates of its own, so adding the window's origin makes points from two
    // windows comparable.
    return view.convertTo(view.bounds().center(), nullptr) + view.window()->originInTopLevelWindow();
}

bool isRightToLeft(const NSView& view) {
    return view.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
}

} // namespace

BRXTooltipView::BRXTooltipView() : backgroundColor_(brx::desktopMenu()) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    layer()->addSublayer(bubble_);
    bubble_->setStrokeColor(NSColor::separator());
    bubble_->setLineJoin(CGLineJoin::round);
    BRXShadowSettings{NSColor::black(), 8, {0, -3}, 0.18}.applyTo(*bubble_);
}

void BRXTooltipView::Style::apply(const Settings& settings) const {
    view.backgroundColor_ = settings.backgroundColor.value_or(view.backgroundColor_);
    view.arrowHeight_ = settings.arrowHeight.value_or(view.arrowHeight_);
    view.arrowWidth_ = settings.arrowWidth.value_or(view.arrowWidth_);
    view.cornerRadius_ = settings.cornerRadius.value_or(view.cornerRadius_);
    // Also asks for a redraw, so a change of colour or arrow width alone shows too.
    view.updateInsets();
}

void BRXTooltipView::setArrowOrientation(ArrowOrientations orientation) {
    if (std::exchange(arrowOrientation_, orientation) != orientation)
        updateInsets();
}

void BRXTooltipView::setArrowPosition(ArrowPosition position) {
    if (std::exchange(arrowPosition_, position) != position)
        setNeedsDisplay();
}

void BRXTooltipView::pointAt(const NSView& target) {
    if (!window() || !target.window() || bounds().isEmpty())
        return;
    const CGPoint distance = centerInTopLevelWindow(target) - centerInTopLevelWindow(*this);
    setArrowOrientation(distance.y > 0 ? ArrowOrientations::top : ArrowOrientations::bottom);
    // The fraction counts from the leading edge, hence the change of sign from right to left. In a
    // bubble 200 wide, a target 50 to the right of its middle gives 0.75, or 0.25 when mirrored.
    // The check for empty bounds above keeps the division from being by zero.
    setArrowPosition({0.5 + (isRightToLeft(*this) ? -distance.x : distance.x) / bounds().width()});
    layoutSubtreeIfNeeded();
}

void BRXTooltipView::setNestedView(Ref<NSView> view) {
    removeSubviews(*this);
    nestedView_ = view;
    if (!view)
        return;
    addAutolayoutSubviews(*this, {view});
    topInset_ = view->topAnchor() == topAnchor();
    // Written from the bubble to the view, so that a positive constant leaves room below the view,
    // as the top one does above it.
    bottomInset_ = bottomAnchor() == view->bottomAnchor();
    NSLayoutConstraint::activate({topInset_, bottomInset_, view->leadingAnchor() == leadingAnchor(),
                                  view->trailingAnchor() == trailingAnchor()});
    updateInsets();
}

void BRXTooltipView::updateInsets() {
    setNeedsDisplay();
    if (!nestedView_)
        return;
    topInset_->setConstant(arrowOrientation_ == ArrowOrientations::top ? arrowHeight_ : 0);
    // One inset gets the arrow's height and the other zero, so the bubble keeps its height when
    // the arrow changes sides.
    bottomInset_->setConstant(arrowHeight_ - topInset_->constant());
}

void BRXTooltipView::setFrameSize(CGSize size) {
    NSView::setFrameSize(size);
    setNeedsDisplay();
}

CGPath BRXTooltipView::outline() const {
    constexpr CGFloat quarter = std::numbers::pi / 2;
    const auto [width, height] = bounds().size;
    // Half a point in, so that the border falls on whole pixels.
    const CGRect body = CGRect{0, 0, width, height - arrowHeight_}.insetBy(0.5, 0.5);
    // A small body limits the radius to half its shorter side, so that opposite corners do not
    // overlap.
    const CGFloat radius = std::min({cornerRadius_, body.width() / 2, body.height() / 2});
    const CGRect centers = body.insetBy(radius, radius);
    // An arrow wider than the straight part of the edge is narrowed to it, which also keeps the
    // lower limit for the tip from passing the upper one.
    const CGFloat half = std::min(arrowWidth_, centers.width()) / 2;
    const CGFloat wanted = width * (isRightToLeft(*this) ? 1 - arrowPosition_.fraction : arrowPosition_.fraction);
    // Keeps the arrow's base off the rounded corners. With width 100, radius 10 and arrow width
    // 14, the centers run from 10.5 to 89.5, so a tip wanted at 95 moves to 82.5 and its base ends
    // at 89.5.
    const CGFloat tip = std::min(std::max(wanted, centers.minX() + half), centers.maxX() - half);

    CGPath path;
    // Drawn with the arrow on top, then counterclockwise round the corners; each arc is joined to
    // the point before it by a straight line.
    path.move({tip + half, body.maxY()});
    path.addLine({tip, body.maxY() + arrowHeight_});
    path.addLine({tip - half, body.maxY()});
    path.addArc({centers.minX(), centers.maxY()}, radius, quarter, 2 * quarter, false);
    path.addArc({centers.minX(), centers.minY()}, radius, 2 * quarter, 3 * quarter, false);
    path.addArc({centers.maxX(), centers.minY()}, radius, 3 * quarter, 4 * quarter, false);
    path.addArc({centers.maxX(), centers.maxY()}, radius, 0, quarter, false);
    path.closeSubpath();
    // For an arrow below, y becomes height - y, which turns the same outline upside down within
    // the bounds.
    return arrowOrientation_ == ArrowOrientations::top ? path : path.applying({1, 0, 0, -1, 0, height});
}

void BRXTooltipView::updateLayer() {
    // Without this, Core Animation would ease the layer to its new frame and colour, and the
    // bubble would lag behind its content.
    CATransaction::withoutActions([this] {
        bubble_->setFrame(bounds());
        bubble_->setFillColor(backgroundColor_);
        bubble_->setPath(outline());
    });
}

} // namespace orvane
