/*
 * Draws one option of a menu and measures it without constraints. `reload` reads the option, wraps
 * its views in holders and works out the natural size, which the menu uses to place the row.
 * `layout` and `draw` then share `slot`, `titleStart` and `titleWidth`, so that views, text and
 * tick agree on their places in both reading directions. Keys go to the enclosing menu first, and
 * the menu also decides which row Tab stops at.
 */
#include "host/BrenvaUIKit/menus/BRXMenuRow.h"

#include "host/BrenvaUIKit/menus/BRXMenu.h"
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSImageView.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

constexpr CGFloat margin = 10, spacing = 8, itemHeight = 32, headerHeight = 28, tickSide = 12;
constexpr auto base = BRXThemeColorBase::surface;

bool isRightToLeft(const NSView& view) {
    return view.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
}

// The ready image wins, and the vector one is asked for only without it. Null when the option has
// neither.
Ref<NSView> makeIconView(const BRXDropdownMenuOptionsProtocol& option) {
    if (const auto icon = option.icon())
        return make<NSImageView>(icon);
    const auto vector = option.vectorIcon();
    return vector ? make<NSImageView>(images::vector(*vector)) : nullptr;
}

} // namespace

BRXMenuRow::BRXMenuRow(BRXMenuOption option) : option_(std::move(option)) {
    setFocusRingType(NSFocusRingType::none);
    layer()->setCornerRadius(6);
    layer()->setBorderColor(brx::accent());
    reload();
}

// Wraps a view of the option and adds it to the row. A null view gives an empty accessory of zero
// size, which the measuring code can add up without a check.
BRXMenuRow::Accessory BRXMenuRow::adopt(Ref<NSView> view) {
    if (!view)
        return {};
    // A view with a frame of its own keeps that size; one laid out by constraints, or with an
    // empty frame, is measured.
    const bool hasOwnFrame = view->translatesAutoresizingMaskIntoConstraints() && !view->frame().isEmpty();
    // A holder, so that the view keeps whatever constraints it has.
    const auto holder = make<NSView>();
    // After a reload the view may still sit in its former holder.
    view->removeFromSuperview();
    const CGSize size = hasOwnFrame ? view->frame().size : view->fittingSize();
    holder->setFrameSize(size);
    embedView(*holder, view);
    // Dims the holder, which leaves the alpha of the option's own view untouched.
    holder->setAlphaValue(option_->enabled() ? 1 : 0.4);
    addSubview(holder);
    return {holder, size};
}

void BRXMenuRow::reload() {
    const std::string name = option_->name();
    isHeader_ = option_->type() == BRXDropdownMenuOptionsTypes::header;
    setEnabled(option_->enabled());
    setAccessibilityRole(isHeader_ ? NSAccessibilityRole::heading : NSAccessibilityRole::menuItem);
    setAccessibilityTitle(name);
    setAccessibilityIdentifier(option_->accessibilityId().rawValue);

    // The old holders must go before `adopt` adds new ones, or they would pile up with each
    // reload.
    removeSubviews(*this);
    leading_.clear();
    for (const auto& view : {makeIconView(*option_), option_->leadingView()}) {
        if (view)
            leading_.push_back(adopt(view));
    }
    content_ = adopt(option_->view());
    trailing_ = adopt(option_->trailingView());
    title_.emplace(
        NSAttributedString(name),
        TextLayout::Options{.font = BRXFontSettings(isHeader_ ? BRXBrandFont::h6 : BRXBrandFont::body2, base).font(),
                            .paragraphStyle = {.lineBreakMode = NSLineBreakMode::byTruncatingTail},
                            .isSingleLine = true,
                            .isRightToLeft = isRightToLeft(*this)});

    // The option's own view takes the title's place in the measurement as well as on screen.
    const CGSize title = content_.view ? content_.size : title_->naturalSize();
    CGFloat tallest = std::max(title.height, trailing_.size.height);
    for (const auto& accessory : leading_)
        tallest = std::max(tallest, accessory.size.height);
    // Room for the tick is counted even when the row has none, so ticking doesn't change the
    // menu's width. A title 100 wide without accessories gives 10 + 100 + 8 + 12 + 10 = 140. A
    // view 30 high raises an item row from 32 to 30 + 8 = 38.
    naturalSize_ = {titleStart() + title.width + (trailing_.view ? spacing + trailing_.size.width : 0) + spacing +
                        tickSide + margin,
                    std::max(isHeader_ ? headerHeight : itemHeight_.value_or(itemHeight), tallest + spacing)};
    setNeedsLayout();
    setNeedsDisplay();
}

void BRXMenuRow::setItemHeight(std::optional<CGFloat> height) {
    itemHeight_ = height;
    reload();
}

// With one icon 16 wide the title starts at 10 + 16 + 8 = 34. `layout` advances by the same steps,
// so change both together.
CGFloat BRXMenuRow::titleStart() const {
    CGFloat start = margin;
    for (const auto& accessory : leading_)
        start += accessory.size.width + spacing;
    return start;
}

// Here the tick counts only when it is shown: a bare row 140 wide has 120 for its title, or 100
// when ticked. Never negative, however narrow the row.
CGFloat BRXMenuRow::titleWidth() const {
    const CGFloat after =
        (trailing_.view ? spacing + trailing_.size.width : 0) + (isSelected() ? spacing + tickSide : 0);
    return std::max(bounds().width() - margin - after - titleStart(), 0.0);
}

// Right to left, the start is measured from the right edge: in a row 200 wide, a start of 10 and a
// width of 20 give x = 170. Rounding keeps y on whole points.
CGRect BRXMenuRow::slot(CGFloat start, CGSize size) const {
    return {{isRightToLeft(*this) ? bounds().width() - start - size.width : start,
             std::round((bounds().height() - size.height) / 2)},
            size};
}

void BRXMenuRow::layout() {
    BRXStatefulView::layout();
    CGFloat start = margin;
    for (const auto& [view, size] : leading_) {
        view->setFrame(slot(start, size));
        start += size.width + spacing;
    }
    if (content_.view)
        content_.view->setFrame(slot(start, content_.size));
    // The title's width fills what is left, which pushes the trailing view to the far edge, or up
    // to the tick.
    if (trailing_.view)
        trailing_.view->setFrame(slot(start + titleWidth() + spacing, trailing_.size));
}

void BRXMenuRow::updateLayer() {
    // A header can't be chosen, so it doesn't react to the pointer.
    const States shown = isHeader_ ? States::normal : shownState();
    const CGFloat wash = shown == States::pressed ? 0.14 : shown == States::hover ? 0.07 : 0;
    layer()->setBackgroundColor(brx::on(base).withAlphaComponent(wash));
    layer()->setBorderWidth(focus().isMarked() ? 1.5 : 0);
}

void BRXMenuRow::draw(CGContext& context) {
    using enum BRXThemeColorOpacity;
    if (!content_.view) {
        title_->draw(context, slot(titleStart(), {titleWidth(), title_->naturalSize().height}),
                     brx::on(base, isHeader_     ? secondary
                                   : isEnabled() ? primary
                                                 : disabled));
    }
    if (isSelected()) {
        // The slot mirrors the tick's place, but its shape stays the same in both directions.
        const CGPoint origin = slot(bounds().width() - margin - tickSide, {tickSide, tickSide}).origin;
        CGPath tick;
        tick.move(origin + CGPoint{1, 6.5});
        tick.addLine(origin + CGPoint{4.5, 10});
        tick.addLine(origin + CGPoint{11, 2.5});
        context.stroke(tick, brx::accent(), {1.75, CGLineCap::round, CGLineJoin::round});
    }
}

// Makes the whole menu a single Tab stop. A row outside a menu is none.
bool BRXMenuRow::canBecomeKeyView() const {
    const auto* menu = enclosing<BRXMenu>();
    return menu && menu->keyRow() == this && BRXStatefulView::canBecomeKeyView();
}

bool BRXMenuRow::keyDown(const NSEvent& event) {
    // The menu goes first, since a space may be part of a name that is being typed.
    const Ref menu = enclosing<BRXMenu>();
    return (menu && menu->keyDown(event)) || BRXStatefulView::keyDown(event);
}

} // namespace orvane
