/*
 * Opens one pop-up window at a time beside an anchor view and reports when it opens and closes. A
 * placement is turned into pop-up options, the window is shown, and two subscriptions then follow
 * it: one notes clicks, the other keeps a bubble's arrow on the anchor. Closing runs through
 * didClose, which drops the window and both subscriptions before it tells the owner.
 */
#include "host/BrenvaUIKit/popups/BRXAttachedWindowDisplayer.h"

#include "host/BrenvaUIKit/popups/BRXTooltipView.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/views/NSApplication.h"

namespace orvane {

PopUpOptions BRXAttachedWindowDisplayer::optionsFor(const Placement& placement, const NSView& anchor) const {
    using Alignment = PopUpOptions::Alignment;
    PopUpOptions options{.side = placement.showBelow ? PopUpOptions::Side::below : PopUpOptions::Side::above,
                         .behavior = placement.makeKey ? PopUpOptions::Behavior::menu : PopUpOptions::Behavior::toolTip,
                         .offset = placement.withOffset.x,
                         .swallowsClickElsewhere = swallowClickEvent};
    options.gap += placement.withOffset.y;
    if (const auto& alignment = placement.horizontalAlignment) {
        options.alignment = Alignment::center;
        options.pivot = alignment->pivot;
        options.offset += alignment->constant;
    }
    // The window always mirrors, so mirroring beforehand leaves the pop-up where it would be from left to right.
    if (!placement.mirrorForRTL &&
        anchor.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft) {
        if (options.alignment == Alignment::leading)
            options.alignment = Alignment::trailing;
        // The pivot is a share of the width and so flips about the middle, while the offset
        // changes sign: 0.25 and 10 become 0.75 and -10.
        options.pivot = 1 - options.pivot;
        options.offset = -options.offset;
    }
    return options;
}

void BRXAttachedWindowDisplayer::openInAttachedWindow(Ref<NSView> view, NSView& attachedToView,
                                                      const Placement& placement) {
    // Closing the former pop-up runs the owner's callback, which may let go of this displayer or
    // of the anchor. Both are held until the method ends.
    const Ref held = this;
    const Ref anchor = &attachedToView;
    closeAttachedWindow();
    const Ref window = anchor->window();
    // Checked again after closing, because the close callback may itself have opened another
    // pop-up, which then stays.
    if (!window || anchor->isHiddenOrHasHiddenAncestor() || isOpen())
        return;

    const auto bubble = view.as<BRXTooltipView>();
    PopUpOptions options = optionsFor(placement, *anchor);
    options.hasFrame = !bubble;
    const auto popUp = popUp_ = make<NSWindow>();
    popUp->setContentView(std::move(view));
    window->showPopUp(popUp, *anchor, options, weakly(this, &BRXAttachedWindowDisplayer::didClose));
    clicks_ = NSApplication::shared().addLocalMonitor(weakly(this, [this](const NSEvent& event) {
        const bool isClick = event.type == NSEvent::Type::leftMouseDown || event.type == NSEvent::Type::rightMouseDown;
        // Any event that is not a click outside the pop-up wipes the earlier note, so an old click
        // is not reported as the one that ended it.
        lastClick_ = isClick && event.window != popUp_.get() ? std::optional(event) : std::nullopt;
        return false;
    }));
    if (bubble) {
        // The pop-up may shift or change sides after it is shown, so the arrow is aimed again at
        // each update. The anchor is held weakly, so that the subscription does not keep it alive.
        updates_ = window->topLevelWindow().observeUpdates(
            weakly(bubble.get(), [bubble = bubble.get(), target = Weak<NSView>(anchor)] {
                if (target)
                    bubble->pointAt(*target.get());
            }));
    } else {
        popUp->frameView().layer()->setBackgroundColor(brx::desktopMenu());
    }
    if (isOpen())
        invokeCallback(*this, windowDidOpenCallback);
}

void BRXAttachedWindowDisplayer::closeAttachedWindow() {
    lastClick_.reset();
    // didClose clears popUp_ while the window is still closing, so a local reference keeps the
    // window alive until close returns.
    if (const auto popUp = popUp_)
        popUp->close();
}

void BRXAttachedWindowDisplayer::didClose() {
    // The state is cleared before the callback runs, so that isOpen() is already false there and
    // the owner can open the next pop-up from it.
    popUp_ = nullptr;
    clicks_ = {};
    updates_ = {};
    invokeCallback(*this, windowDidCloseCallback, std::exchange(lastClick_, std::nullopt));
}

void BRXAttachedWindowDisplayer::willDestroy() {
    closeAttachedWindow();
    // The pop-up's own word of its closing can no longer reach a displayer that is going.
    if (isOpen())
        didClose();
    Object::willDestroy();
}

} // namespace orvane
