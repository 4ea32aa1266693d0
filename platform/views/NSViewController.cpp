/*
 * Loads a view on demand, keeps the tree of child controllers, and turns the view's moves into and
 * out of a window into appearance callbacks. The controller owns its view, and setView keeps the
 * view's weak link back in step.
 */
#include "platform/views/NSViewController.h"

#include "platform/views/NSWindow.h"

namespace orvane {

NSViewController::NSViewController() = default;

NSViewController::~NSViewController() = default;

const Ref<NSView>& NSViewController::view() {
    if (!view_) {
        // An override must not call view() before setView: view_ is still null, and loading would
        // start again.
        loadView();
        if (!view_)
            fatalError(className() + "::loadView set no view");
        viewDidLoad();
    }
    return view_;
}

void NSViewController::loadView() {
    setView(make<NSView>());
}

void NSViewController::setView(Ref<NSView> view) {
    // The view may have gone to another controller since, whose link must stay.
    if (view_ && view_->controller_.get() == this)
        view_->controller_ = nullptr;
    view_ = std::move(view);
    if (view_)
        view_->controller_ = this;
}

void NSViewController::addChild(Ref<NSViewController> child) {
    child->removeFromParent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void NSViewController::removeFromParent() {
    // Erasing it from the parent's children may drop the last reference.
    const Ref held = this;
    if (const auto former = std::exchange(parent_, nullptr).lock())
        std::erase(former->children_, this);
}

NSResponder* NSViewController::nextResponder() const {
    if (!view_)
        return nullptr;
    return view_->superview() ? static_cast<NSResponder*>(view_->superview()) : view_->window();
}

void NSViewController::viewWillMove(bool intoWindow) {
    if (std::exchange(willBeInWindow_, intoWindow) != intoWindow)
        intoWindow ? viewWillAppear() : viewWillDisappear();
}

void NSViewController::viewDidMove(bool intoWindow) {
    // Supplies a will callback that has not run yet, so that it comes before the did callback.
    viewWillMove(intoWindow);
    if (std::exchange(isInWindow_, intoWindow) != intoWindow)
        intoWindow ? viewDidAppear() : viewDidDisappear();
}

} // namespace orvane
