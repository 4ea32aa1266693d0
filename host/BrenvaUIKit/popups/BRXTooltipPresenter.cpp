/*
 * Shows a view's tooltip, at once or after its delay, through an attached window of its own. The
 * timer leads to show, which checks the view afresh, builds the bubble and hands it to the
 * displayer. A static weak reference shared by the presenters lets a new tooltip hide the former
 * one.
 */
#include "host/BrenvaUIKit/popups/BRXTooltipPresenter.h"

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/popups/BRXTooltipView.h"

namespace orvane {

void BRXTooltipPresenter::showAfterDelay() {
    if (const auto view = view_.lock())
        delay_ = NSTimer::scheduled(view->toolTipDisplayContext().delay, weakly(this, &BRXTooltipPresenter::show));
}

void BRXTooltipPresenter::show() {
    const auto view = view_.lock();
    // Things may have changed during the delay: the view may be gone, out of its window, or in a
    // window that is no longer key.
    if (!view || !view->window() || !view->window()->isKeyWindow() || displayer_->isOpen())
        return;
    const auto creator = view->toolTipCreationContext();
    const BRXTooltipDisplayContext context = view->toolTipDisplayContext();
    if (!creator || creator->tooltipText().empty() || !(view->isEnabled() || context.showOnDisabledView))
        return;

    static Weak<BRXTooltipPresenter> showing;
    // This presenter may still be the one on record from an earlier showing, and must not then
    // hide itself. The weak reference lets a presenter go away while it is on record.
    if (const auto former = std::exchange(showing, this).lock(); former && former != this)
        former->hide();
    const auto bubble = make<BRXTooltipView>();
    bubble->style().apply({.cornerRadius = 8});
    bubble->setNestedView(creator->makeTooltipContent());
    displayer_->openInAttachedWindow(
        bubble, *view,
        {.showBelow = context.showBelow,
         .horizontalAlignment = BRXAttachedWindowDisplayer::HorizontalAlignment::center(0, 0),
         .makeKey = false});
}

void BRXTooltipPresenter::hide() {
    delay_ = nullptr;
    displayer_->closeAttachedWindow();
}

} // namespace orvane
