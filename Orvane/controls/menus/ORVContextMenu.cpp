/*
 * Builds a new menu inside a new bubble at each opening and shows it in a window attached to the
 * sender. The options come from the delegate if there is one, or else from the stored list, and
 * are fixed for that opening. A selection passes through choose, which reports it, closes the
 * window and calls the action last. The displayer lives as long as this object, and its close
 * callback tells the delegate.
 */
#include "Orvane/controls/menus/ORVContextMenu.h"

#include "host/BrenvaUIKit/menus/BRXMenu.h"
#include "host/BrenvaUIKit/popups/BRXTooltipView.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

using Positions = BRXTooltipView::ArrowRelativePositions;
using Alignment = BRXAttachedWindowDisplayer::HorizontalAlignment;

ORVContextMenu::ORVContextMenu(Reporting reporting, CGFloat menuWidth, HorizontalPosition xPosition,
                               VerticalPosition yPosition)
    : reporting_(std::move(reporting)), menuWidth_(menuWidth), xPosition_(xPosition), yPosition_(yPosition) {
    menuDisplayer_->windowDidCloseCallback = weakly(this, [this](const std::optional<NSEvent>&) {
        if (const auto delegate = delegate_.lock())
            delegate->menuDidClose();
    });
}

void ORVContextMenu::set(BRXMenuOptions options, Action action) {
    options_ = std::move(options);
    action_ = std::move(action);
}

void ORVContextMenu::openMenu(NSView& sender) {
    const auto menu = make<BRXMenu>();
    const auto bubble = make<BRXTooltipView>();
    bubble->style().apply({.backgroundColor = brx::desktopMenu()});
    NSLayoutConstraint::activate({bubble->widthAnchor() >= menuWidth_});
    const bool below = yPosition_ == VerticalPosition::below;
    // The arrow sits on the edge that faces the sender, so a bubble below it has the arrow on top.
    bubble->setArrowOrientation(below ? BRXTooltipView::ArrowOrientations::top
                                      : BRXTooltipView::ArrowOrientations::bottom);
    const CGFloat arrow = xPosition_ == HorizontalPosition::leading  ? Positions::beginning.rawValue
                          : xPosition_ == HorizontalPosition::center ? Positions::middle.rawValue
                                                                     : Positions::end.rawValue;
    bubble->setArrowPosition(BRXTooltipView::ArrowPosition::relative(arrow));
    bubble->setNestedView(menu);

    const auto delegate = delegate_.lock();
    const BRXMenuOptions options = delegate ? delegate->menuOptions(*this) : options_;
    // Nothing has been shown yet, so the new menu and bubble are simply dropped.
    if (options.empty() || !action_)
        return;
    menu->setOptions(options);
    // Both references are weak: the menu holds this callback, and a strong reference to the menu
    // would keep it alive for good.
    menu->selectedItemChangedCallback = [self = Weak<ORVContextMenu>(this),
                                         weakMenu = Weak<BRXMenu>(menu)](const BRXMenuOption& option) {
        // The two locked references keep this object and the menu alive until choose returns, even
        // if the action lets go of them.
        const auto held = self.lock();
        const auto shown = weakMenu.lock();
        if (held && shown)
            held->choose(option, *shown);
    };

    // The alignment is derived from the same fractions as the arrow's position, so that the two
    // agree. Change them together.
    const Alignment alignment =
        xPosition_ == HorizontalPosition::leading  ? Alignment::leadingToCenter(-Positions::beginning.rawValue, 0)
        : xPosition_ == HorizontalPosition::center ? Alignment::center(0, 0)
                                                   : Alignment::trailingToCenter(1 - Positions::end.rawValue, 0);
    menuDisplayer_->openInAttachedWindow(
        bubble, sender, {.showBelow = below, .horizontalAlignment = alignment, .makeKey = true, .mirrorForRTL = true});
}

void ORVContextMenu::choose(const BRXMenuOption& option, BRXMenu& menu) {
    reporting_.reportSelection(option->accessibilityId().rawValue);
    menuDisplayer_->closeAttachedWindow();
    menu.didClose();
    // The action is read at this moment, so one set while the menu was open is the one that gets
    // the option. It runs after the closing, and may open the menu again.
    invokeCallback(*this, action_, option);
}

} // namespace orvane
