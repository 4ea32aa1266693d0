/*
 * Turns the stream of raw pointer events into presses, drags, hovering and focus on single views.
 * `send` stores the event in `event_`, and the queries for the window and the views read their
 * position from there. `refresh` compares the views at that position with `hovered_` and reports
 * the difference. A left press leaves its taker in `pressed_`, which then gets the drags and the
 * release even outside its own bounds.
 */
#include "platform/views/private/PointerRouter.h"

#include "platform/views/private/WindowSurface.h"

#include <algorithm>

namespace orvane {
namespace {

bool tracks(const NSView& view, CGPoint pointInWindow) {
    return std::ranges::any_of(view.trackingAreas(), [&](const NSTrackingArea& area) {
        // An area without a rectangle counts for any point, as the callers pass only views already
        // found under the pointer.
        return !area.rect || area.rect->contains(view.convertFrom(pointInWindow, nullptr));
    });
}

} // namespace

void PointerRouter::send(NSEvent event) {
    using enum NSEvent::Type;
    const NSEvent::Type type = event.type;
    // An exit during a press keeps the last event, so the drag goes on from the last known place.
    if (type == mouseExited && !pressed_)
        event_.reset();
    else if (type != mouseExited)
        event_ = std::move(event);
    // Cleared before `refresh`, which would otherwise still limit hovering to the view of the
    // earlier press.
    if (type == leftMouseDown)
        pressed_ = nullptr;
    refresh();
    if (!event_ || NSWindow::monitorsTake(eventIn(windowUnderPointer())))
        return;

    if (type == leftMouseDown || type == rightMouseDown) {
        if (closePopUpsClickedAway())
            return;
        if (type == leftMouseDown)
            press();
        else
            offer(&NSResponder::rightMouseDown);
    } else if (type == scrollWheel) {
        offer(&NSResponder::scrollWheel);
    } else if (type == leftMouseUp) {
        // Emptied before the handler runs, so the `refresh` that follows reaches views which the
        // press had kept from hovering.
        if (const auto released = std::exchange(pressed_, nullptr).lock())
            released->mouseUp(eventIn(windowOf(*released)));
        refresh();
    } else if (const auto dragged = pressed_.lock()) {
        dragged->mouseDragged(eventIn(windowOf(*dragged)));
    } else {
        // Walks a copy, since a handler that leads to `refresh` replaces `hovered_`.
        for (const auto& hovered : std::vector(hovered_)) {
            if (const auto view = hovered.lock())
                view->mouseMoved(eventIn(view->window()));
        }
    }
}

void PointerRouter::refresh() {
    NSViews entered;
    std::optional<NSCursor> cursor;
    for (const auto& view : uncoveredViewsUnderPointer()) {
        const CGPoint point = eventIn(view->window()).locationInWindow;
        if (!cursor)
            cursor = view->cursorAt(view->convertFrom(point, nullptr));
        if (tracks(*view, point))
            entered.push_back(view);
    }
    // During a press on a view, only that view, its ancestors and its descendants can be hovered.
    if (const auto dragged = pressed_.lock().as<NSView>())
        std::erase_if(entered, [&](const auto& view) {
            return !dragged->isDescendantOf(*view) && !view->isDescendantOf(*dragged);
        });
    if (window_.surface_)
        window_.surface_->showCursor(cursor.value_or(NSCursor::arrow));

    // `hovered_` is replaced before any handler runs. With A and B before and B and C now, A is
    // exited, B is struck from `entered`, and only C is entered.
    const auto former = std::exchange(hovered_, {entered.begin(), entered.end()});
    for (const auto& weak : former) {
        if (const auto view = weak.lock(); view && std::erase(entered, view) == 0)
            view->mouseExited(eventIn(view->window()));
    }
    // Backwards through a front-to-back list, so an ancestor is entered before the views inside
    // it.
    for (auto view = entered.rbegin(); view != entered.rend(); ++view)
        (*view)->mouseEntered(eventIn((*view)->window()));
}

NSWindow* PointerRouter::windowUnderPointer() const {
    if (!event_)
        return nullptr;
    // Goes from the last attached window to the first. A menu missed by the pointer bars what lies
    // behind it except further menus, so a submenu's parent menu can still be hit. A sheet ends
    // the search either way.
    bool isBehindMenu = false;
    for (auto window = window_.attached_.rbegin(); window != window_.attached_.rend(); ++window) {
        const auto& attachment = *(*window)->attachment_;
        if (!attachment.takesEvents())
            continue;
        const bool isInside = (*window)->frame().contains(event_->locationInWindow);
        if (!attachment.popUp)
            return isInside && !isBehindMenu ? window->get() : nullptr;
        if (isInside)
            return window->get();
        isBehindMenu = true;
    }
    return isBehindMenu ? nullptr : &window_;
}

NSViews PointerRouter::viewsUnderPointer() const {
    NSViews views;
    if (NSWindow* window = windowUnderPointer())
        window->frameView().collectViewsAt(eventIn(window).locationInWindow, views);
    return views;
}

NSViews PointerRouter::uncoveredViewsUnderPointer() const {
    NSViews uncovered;
    const NSView* cover = nullptr;
    for (const auto& view : viewsUnderPointer()) {
        if (cover && !cover->isDescendantOf(*view))
            continue;
        uncovered.push_back(view);
        // Once a tracking view is found, later views pass only if they contain it: a sibling
        // behind it is dropped, their common parent stays.
        if (!cover && tracks(*view, eventIn(view->window()).locationInWindow))
            cover = view.get();
    }
    return uncovered;
}

NSEvent PointerRouter::eventIn(NSWindow* window) const {
    // With no event stored, views that are being left still get an exit, at a point outside.
    NSEvent event = event_.value_or(NSEvent{NSEvent::Type::mouseExited, {-1, -1}});
    event.window = window;
    if (window)
        event.locationInWindow = event.locationInWindow - window->originInTopLevelWindow();
    return event;
}

bool PointerRouter::closePopUpsClickedAway() {
    const NSWindow* clicked = windowUnderPointer();
    // A copy, so that `close` can change the list of attached windows during the walk.
    const auto windows = window_.attached_;
    const CGPoint point = event_->locationInWindow;
    bool isSwallowed = false;
    for (auto window = windows.rbegin(); window != windows.rend() && *window != clicked && !(*window)->sheetParent();
         ++window) {
        if (const auto& attachment = (*window)->attachment_; attachment && attachment->takesEvents()) {
            // A click that reached the anchor would open the menu again.
            const auto anchor = attachment->anchor.lock();
            isSwallowed = isSwallowed || attachment->popUp->swallowsClickElsewhere ||
                          (anchor && anchor->convertTo(anchor->bounds(), nullptr)
                                         .contains(point - attachment->parent->originInTopLevelWindow()));
        }
        (*window)->close();
    }
    // With the menus gone, the window beneath can be reached, so its hovering is brought up to
    // date before the press. If a sheet still bars the way, the click counts as used up.
    if (!clicked && !isSwallowed)
        refresh();
    return isSwallowed || !windowUnderPointer();
}

void PointerRouter::press() {
    const NSViews uncovered = uncoveredViewsUnderPointer();
    const auto focusable =
        std::ranges::find_if(uncovered, [](const auto& view) { return view->acceptsFirstResponder(); });
    if (focusable != uncovered.end())
        (*focusable)->window()->makeFirstResponder(focusable->get());
    // Focus has moved by now, so the handler already sees the new first responder. The press is
    // offered to covered views too, unlike focus.
    pressed_ = offer(&NSResponder::mouseDown);
}

Ref<NSResponder> PointerRouter::offer(bool (NSResponder::*handler)(const NSEvent&)) {
    for (const auto& view : viewsUnderPointer()) {
        const Ref<NSResponder> responders[] = {view, dynamic_cast<NSViewController*>(view->nextResponder())};
        for (const auto& responder : responders) {
            // The window is asked for each time, as an earlier handler may have taken the view out
            // of it.
            if (responder && view->window() && (*responder.*handler)(eventIn(view->window())))
                return responder;
        }
    }
    return nullptr;
}

// Follows the responder chain to its end, which works for a controller as well as a view. Null if
// the chain doesn't end in a window.
NSWindow* PointerRouter::windowOf(NSResponder& responder) const {
    NSResponder* last = &responder;
    while (last->nextResponder())
        last = last->nextResponder();
    return dynamic_cast<NSWindow*>(last);
}

} // namespace orvane
