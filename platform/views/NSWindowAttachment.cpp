/*
 * Attaches sheets and pop-ups to a window, ends them again, and places them inside the window at
 * the top. Both kinds pass through attach and detach, and differ in whether their attachment
 * carries pop-up options. However deep the nesting, the window at the top holds one flat list,
 * while the parent pointers keep the tree. Completions and closing pop-ups can change that list,
 * so the loops here run over a copy or search afresh where that may happen.
 */
#include "platform/layers/Compositor.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "platform/views/private/WindowFrameView.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// The room that an attached window leaves around itself if it can.
constexpr CGFloat sheetMargin = 24, popUpMargin = 8;

void dress(CALayer& frame, CGFloat cornerRadius, CGFloat shadowRadius) {
    frame.setBackgroundColor(NSColor::controlBackground());
    frame.setCornerRadius(cornerRadius);
    frame.setMasksToBounds(true);
    frame.setBorderWidth(1);
    frame.setBorderColor(NSColor::separator());
    frame.setShadowOpacity(0.2);
    frame.setShadowRadius(shadowRadius);
    frame.setShadowOffset({0, -shadowRadius / 2});
}

// Leaves the margin when there is room and shares out what is left when there isn't. In a room of
// 1000, a length of 200 starting at 900 moves to 792, a length of 996 gets a margin of 2, and one
// of 1100 starts at 0 and runs over the far end.
CGFloat keptInside(CGFloat start, CGFloat length, CGFloat room) {
    const CGFloat margin = std::clamp((room - length) / 2, 0.0, popUpMargin);
    return std::round(std::max(std::min(start, room - margin - length), margin));
}

} // namespace

void NSWindow::beginSheet(Ref<NSWindow> sheet, std::function<void(ModalResponse)> completionHandler) {
    // Closing one pop-up ends those attached to it too, so a window later in the copy may have
    // lost its attachment by its turn. A pop-up that opens a sheet of its own stays.
    for (const auto& window : std::vector(topLevelWindow().attached_)) {
        if (window->attachment_ && window->attachment_->popUp && window != this)
            window->close();
    }
    CATransaction::withoutActions([&] {
        dress(*sheet->frameView_->layer(), 16, 16);
        sheet->rootLayer_->setBackgroundColor(NSColor(0.04, 0.05, 0.09, 0.4));
        CABasicAnimation fadeIn("opacity", 0.0);
        fadeIn.duration = 0.15;
        sheet->rootLayer_->add(fadeIn);
    });
    sheet->frameView_->setAccessibilityRole(NSAccessibilityRole::sheet);
    attach(std::move(sheet), {this, std::move(completionHandler)});
}

void NSWindow::endSheet(NSWindow& sheet, ModalResponse returnCode) {
    // A sheet that has already ended has no parent, so ending it twice doesn't run its completion
    // again.
    if (sheet.sheetParent() == this)
        sheet.detach(returnCode);
}

NSWindow* NSWindow::attachedSheet() const {
    const auto& windows = top().attached_;
    const auto sheet = std::find_if(windows.rbegin(), windows.rend(),
                                    [this](const auto& window) { return window->sheetParent() == this; });
    return sheet == windows.rend() ? nullptr : sheet->get();
}

NSWindow* NSWindow::sheetParent() const {
    return attachment_ && !attachment_->popUp ? attachment_->parent : nullptr;
}

void NSWindow::showPopUp(Ref<NSWindow> popUp, NSView& anchor, PopUpOptions options, std::function<void()> onClose) {
    CATransaction::withoutActions([&] {
        if (options.hasFrame)
            dress(*popUp->frameView_->layer(), 10, 8);
        else
            popUp->frameView_->layer()->setBackgroundColor(NSColor::clear());
    });
    popUp->frameView_->setAccessibilityRole(
        options.behavior == PopUpOptions::Behavior::menu ? NSAccessibilityRole::popover : NSAccessibilityRole::toolTip);
    const auto completion = [onClose = std::move(onClose)](ModalResponse) {
        if (onClose)
            onClose();
    };
    // Taken before the move below empties `popUp`.
    NSWindow& shown = *popUp;
    attach(std::move(popUp), {this, completion, options, anchor});
    // The keys it takes go to its first control unless it chose one.
    if (options.behavior == PopUpOptions::Behavior::menu && !shown.firstResponder_) {
        topLevelWindow().layoutIfNeeded();
        shown.selectKeyView(1);
    }
}

NSWindow* NSWindow::parentWindow() const {
    return attachment_ ? attachment_->parent : nullptr;
}

NSView* NSWindow::popUpAnchor() const {
    return attachment_ && attachment_->popUp ? attachment_->anchor.get() : nullptr;
}

NSWindow& NSWindow::topLevelWindow() {
    return const_cast<NSWindow&>(top()); // NOLINT(cppcoreguidelines-pro-type-const-cast): the non-const twin of top()
}

void NSWindow::attach(Ref<NSWindow> child, Attachment attachment) {
    NSWindow& shown = topLevelWindow();
    if (child->attachment_ || child->isVisible() || child == &shown)
        fatalError("Only a window that is not on show can become a sheet or a pop-up");
    // From here the child is drawn through the root layer of the window at the top, and needs no
    // compositor or update of its own.
    child->compositor_.reset();
    child->needsUpdate_ = false;
    child->attachment_ = std::move(attachment);
    std::erase(NSApplication::shared().windows_, child.get());

    const NSWindow* formerKeyWindow = &shown.keyWindow();
    // What was attached to it while it stood alone comes along.
    auto arriving = std::exchange(child->attached_, {});
    // The child goes in before its own attachments, so that they stay in front of it. With S
    // already up, a child that brings A and B makes the list S, child, A, B, and the layers are
    // added in the same order.
    arriving.insert(arriving.begin(), child);
    for (const auto& window : arriving) {
        shown.attached_.push_back(window);
        shown.rootLayer_->addSublayer(window->rootLayer_);
    }
    // What is behind a sheet or a menu no longer marks its focus.
    if (&shown.keyWindow() != formerKeyWindow)
        shown.tellFocusMarking();
    shown.setNeedsUpdate();
    shown.frameView_->postAccessibilityNotification(NSAccessibilityNotification::layoutChanged);
    NSNotificationCenter::defaultCenter().post({didChangeAttachedWindowsNotification, &shown});
}

void NSWindow::detach(ModalResponse returnCode) {
    // Erasing the window from the list may drop the last reference to it, and there is work to do
    // after that.
    const Ref held = this;
    detachChildren();
    if (!attachment_) // A child's completion has ended this window as well.
        return;
    // Found while the attachment is there, since without it topLevelWindow() would return this
    // window itself.
    const Ref shown = &topLevelWindow();
    makeFirstResponder(nullptr);
    const NSWindow* formerKeyWindow = &shown->keyWindow();
    const auto completion = std::move(attachment_->completion);
    // keyWindow() reads the attachment of the windows in the list without a check, so the window
    // must leave the list before anything asks for the key window again.
    attachment_.reset();
    std::erase(shown->attached_, this);
    if (&shown->keyWindow() != formerKeyWindow)
        shown->tellFocusMarking();
    rootLayer_->removeFromSuperlayer();
    shown->setNeedsUpdate();
    shown->frameView_->postAccessibilityNotification(NSAccessibilityNotification::layoutChanged);
    NSNotificationCenter::defaultCenter().post({didChangeAttachedWindowsNotification, shown.get()});

    const auto controller = contentViewController_; // It outlasts the completion.
    // The completion comes last, so it finds the window out of the list, with attachedSheet() and
    // the key window already up to date.
    setContentViewController(nullptr);
    if (completion)
        completion(returnCode);
}

void NSWindow::detachChildren() {
    const auto isChild = [this](const auto& window) { return window->parentWindow() == this; };
    while (true) {
        // Looked up afresh each round, because a child's completion may attach or end other
        // windows, or end this one. The frontmost child goes first, and its own detach ends
        // whatever hangs from it before it goes itself.
        const auto& windows = top().attached_;
        const auto child = std::find_if(windows.rbegin(), windows.rend(), isChild);
        if (child == windows.rend())
            return;
        (*child)->detach(NSModalResponse::abort);
    }
}

void NSWindow::layoutAttachedWindows() {
    // Sheets first, since the window grows for one that does not fit. Pop-ups last, since they follow their anchors.
    auto sizes = frameView_->sizes();
    // Starts from nothing each time, so that a sheet that has gone no longer holds the window
    // large.
    sizes.minimum = {};
    for (const auto& window : std::vector(attached_)) {
        if (window->sheetParent()) {
            // Sheets of 400 by 300 and 300 by 500 give a minimum of 416 by 516: the larger of each
            // dimension, with 8 on either side.
            window->layoutAsSheet(frame_.size);
            sizes.minimum = {std::max(sizes.minimum.width, window->frame_.width() + 2 * popUpMargin),
                             std::max(sizes.minimum.height, window->frame_.height() + 2 * popUpMargin)};
        }
    }
    frameView_->setSizes(sizes);
    // Moves the anchors to their final places before the pop-ups measure them.
    frameView_->layoutSubtreeIfNeeded();
    for (const auto& window : std::vector(attached_)) {
        if (window->attachment_ && window->attachment_->popUp)
            window->layoutAsPopUp(frame_.size);
    }

    CATransaction::withoutActions([this] {
        for (const auto& window : attached_) {
            window->rootLayer_->setFrame({{}, frame_.size});
            // The root layer covers the whole window, so that a sheet can dim all of it, and its
            // shifted bounds put the content in place. With a frame origin of (100, 50) the bounds
            // start at (-100, -50), and the frame view at zero appears at (100, 50).
            window->rootLayer_->setBounds({CGPoint{} - window->frame_.origin, frame_.size});
            window->frameView_->setFrameOrigin({});
        }
    });
}

void NSWindow::layoutAsSheet(CGSize room) {
    frameView_->setSizes({frameView_->sizes().held, {}, CGRect{{}, room}.insetBy(sheetMargin, sheetMargin).size});
    frameView_->layoutSubtreeIfNeeded();
    const CGRect centered = CGRect{{}, room}.centered(frameView_->frame().size);
    frame_ = {{std::round(centered.minX()), std::round(centered.minY())}, centered.size};
}

void NSWindow::layoutAsPopUp(CGSize room) {
    using enum PopUpOptions::Alignment;
    const auto anchor = attachment_->anchor.lock();
    // The anchor may have gone, been hidden or moved to another window since the last layout.
    if (!anchor || anchor->window() != attachment_->parent || anchor->isHiddenOrHasHiddenAncestor())
        return close();

    const PopUpOptions options = *attachment_->popUp;
    const CGPoint shift = attachment_->parent->originInTopLevelWindow();
    // The anchor's rectangle is in its own window's coordinates, and the shift matters when that
    // window is itself attached.
    const CGRect target = anchor->convertTo(anchor->bounds(), nullptr).offsetBy(shift.x, shift.y);
    const CGFloat roomBelow = target.minY() - options.gap - popUpMargin;
    const CGFloat roomAbove = room.height - target.maxY() - options.gap - popUpMargin;
    frameView_->setSizes({frameView_->sizes().held,
                          {options.alignment == fill ? target.width() : 0, 0},
                          {room.width - 2 * popUpMargin, std::max(roomBelow, roomAbove)}});
    frameView_->layoutSubtreeIfNeeded();
    const auto [width, height] = frameView_->frame().size;

    // With y up, the room below runs down to 0. In a height of 600, an anchor from 100 to 124 with
    // a gap of 4 has 88 below and 464 above. A pop-up 80 high stays below, while one 200 high goes
    // above, to y 128. When neither side has room, the larger wins, and the preferred side wins a
    // tie.
    const bool isBelow = options.side == PopUpOptions::Side::below ? height <= roomBelow || roomBelow >= roomAbove
                                                                   : height > roomAbove && roomBelow > roomAbove;
    const bool isMirrored = anchor->userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    // From right to left the leading edge is the right one. With a pivot of 0.25, a width of 200
    // and a middle of 500, x is 450, or 350 when mirrored, so that 50 lies on the leading side in
    // both.
    const CGFloat pivot = isMirrored ? 1 - options.pivot : options.pivot;
    const CGFloat offset = isMirrored ? -options.offset : options.offset;
    const CGFloat x = options.alignment == center                     ? target.midX() - width * pivot
                      : (options.alignment == trailing) != isMirrored ? target.maxX() - width
                                                                      : target.minX();
    const CGFloat y = isBelow ? target.minY() - options.gap - height : target.maxY() + options.gap;
    frame_ = {keptInside(x + offset, width, room.width), keptInside(y, height, room.height), width, height};
}

} // namespace orvane
