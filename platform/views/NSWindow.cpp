/*
 * Ties a tree of views to a desktop window: lays it out, composites its layers and passes the
 * changed areas to the surface. setNeedsUpdate posts displayIfNeeded, which runs layout, refreshes
 * the pointer router, calls the observers and updates the compositor, in that order. An attached
 * window hands layout, display and snapshots to its top-level window. The surface is opened on
 * first need, so code that only asks about it copes with there being none.
 */
#include "platform/views/NSWindow.h"

#include "platform/layers/Compositor.h"
#include "platform/views/NSApplication.h"
#include "platform/views/private/PointerRouter.h"
#include "platform/views/private/ScreenOfQt.h"
#include "platform/views/private/WindowFrameView.h"
#include "platform/views/private/WindowSurface.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvane {

NSWindow::NSWindow(CGSize contentSize)
    : frameView_(make<WindowFrameView>()), pointerRouter_(std::make_unique<PointerRouter>(*this)) {
    NSApplication::shared().windows_.push_back(this);
    frameView_->window_ = this;
    rootLayer_->setFlipped(false);
    rootLayer_->addSublayer(frameView_->layer());
    // The size comes before the content view, since setContentView lets the content size a window
    // that has none.
    setFrame({{}, contentSize});
    setContentView(make<NSView>());
}

void NSWindow::willDestroy() {
    detachChildren();
    setContentView(nullptr);
    NSResponder::willDestroy();
}

NSWindow::~NSWindow() {
    frameView_->moveToWindow(nullptr, [] {});
    std::erase(NSApplication::shared().windows_, this);
    if (surface_)
        surface_->retire();
}

void NSWindow::setContentView(Ref<NSView> view) {
    if (contentView_ == view)
        return;
    // contentView_ changes first, so callbacks from the removal find the new one. A former view
    // that has been moved elsewhere is left there.
    if (const auto former = std::exchange(contentView_, view); former && former->superview() == frameView_.get())
        former->removeFromSuperview();
    if (!view)
        return;
    // Must come before the flag is cleared below. A window of zero size takes that of a view
    // placed by its frame, say 300 by 200.
    if (frame_.size == CGSize{} && view->translatesAutoresizingMaskIntoConstraints())
        setContentSize(view->frame().size);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    frameView_->addSubview(view);
    if (view->superview() != frameView_.get()) // It has ended its own sheet as it appeared.
        return;
    NSLayoutConstraint::activate({
        view->topAnchor() == frameView_->topAnchor(),
        view->leadingAnchor() == frameView_->leadingAnchor(),
        view->widthAnchor() == frameView_->widthAnchor(),
        view->heightAnchor() == frameView_->heightAnchor(),
    });
}

void NSWindow::setContentViewController(Ref<NSViewController> controller) {
    const auto former = std::exchange(contentViewController_, controller); // It hears of its view leaving.
    setContentView(controller ? controller->view() : nullptr);
}

NSView& NSWindow::frameView() const {
    return *frameView_;
}

void NSWindow::setTitle(std::string title) {
    title_ = std::move(title);
    if (surface_)
        surface_->setWindowTitle(QString::fromStdString(title_));
}

void NSWindow::setFrame(const CGRect& frame) {
    frameAnimator_.cancel();
    auto sizes = frameView_->sizes();
    sizes.held = frame.size;
    frameView_->setSizes(sizes);
    applyFrame(frame);
}

void NSWindow::applyFrame(const CGRect& frame) {
    const CGRect former = std::exchange(frame_, frame);
    if (former == frame)
        return;
    if (surface_)
        surface_->followFrame(former, frame);
    setNeedsUpdate();
}

void NSWindow::setContentSize(CGSize size) {
    // Keeps the top left corner, with y up: a window at y 100 and 200 high that becomes 250 high
    // moves to y 50, and its top stays at 300.
    setFrame({{frame_.minX(), frame_.maxY() - size.height}, size});
}

void NSWindow::Animator::setFrame(const CGRect& frame) const {
    window.frameAnimator_.animate(window.frame(), frame, [&animated = window](const CAValue& value) {
        animated.setFrame(std::get<CGRect>(value).integral());
    });
}

void NSWindow::layoutIfNeeded() {
    if (attachment_)
        return topLevelWindow().layoutIfNeeded();

    const Ref held = this;
    layoutAttachedWindows();
    const CGSize solved = frameView_->frame().size;
    // Where the views come out at another size than the window, it follows them and is laid out
    // again. It does not follow while its frame is animated or it is zoomed.
    if (solved != frame_.size && !frameAnimator_.isRunning() && !isZoomed()) {
        setContentSize(solved);
        layoutAttachedWindows();
    }
    CATransaction::withoutActions([&] {
        rootLayer_->setFrame({{}, frame_.size});
        // Pins the frame view to the top edge: at 500 high in a window of 400 its origin is -100,
        // and the excess hangs below the bottom.
        frameView_->setFrameOrigin({0, frame_.height() - frameView_->frame().height()});
    });
}

void NSWindow::zoom() {
    WindowSurface& desktopWindow = surface();
    // Exclusive or flips the maximised bit alone and keeps the other states.
    desktopWindow.setWindowState(desktopWindow.windowState() ^ Qt::WindowMaximized);
}

bool NSWindow::isZoomed() const {
    return top().surface_ && top().surface_->isMaximized();
}

std::optional<NSScreen> NSWindow::screen() const {
    const WindowSurface* shown = top().surface_;
    const QScreen* screen = shown ? shown->screen() : QGuiApplication::primaryScreen();
    return screen ? std::optional(screenOfQt(*screen)) : std::nullopt;
}

void NSWindow::makeKeyAndOrderFront() {
    // Laid out first, so that the window appears at its solved size.
    layoutIfNeeded();
    surface().show();
    surface().activateWindow();
}

bool NSWindow::isVisible() const {
    return top().surface_ && top().surface_->isVisible();
}

void NSWindow::close() {
    // Detaching or closing may drop the last reference held elsewhere.
    const Ref held = this;
    if (attachment_)
        return detach(NSModalResponse::stop);
    if (isVisible())
        surface_->close(); // It calls back, as when the person closes it.
    else
        detachChildren();
}

WindowSurface& NSWindow::surface() {
    NSWindow& shown = topLevelWindow();
    if (!shown.surface_)
        shown.surface_ = WindowSurface::open(shown);
    return *shown.surface_;
}

Compositor& NSWindow::compositor() {
    if (!compositor_)
        compositor_ = std::make_unique<Compositor>(rootLayer_, [this] { setNeedsUpdate(); });
    return *compositor_;
}

void NSWindow::setNeedsUpdate() {
    NSWindow& shown = topLevelWindow();
    // The flag lets one post serve further requests until the display runs. The callback is weak,
    // as the window may be gone by then.
    if (!std::exchange(shown.needsUpdate_, true))
        RunLoop::main().postDisplayWork(weakly(&shown, &NSWindow::displayIfNeeded));
}

void NSWindow::displayIfNeeded() {
    if (attachment_)
        return topLevelWindow().displayIfNeeded();
    if (!needsUpdate_ || isUpdating_)
        return;

    const Ref held = this;
    isUpdating_ = true;
    // Cleared before the work, so that a change made during layout or by an observer posts a
    // further update.
    needsUpdate_ = false;
    layoutIfNeeded();
    pointerRouter_->refresh();
    // A copy, since an observer may attach or detach windows.
    for (const auto& window : std::vector(attached_))
        window->updateObservers_.call();
    updateObservers_.call();
    // Checked again, because layout or an observer may have attached this window to another
    // meanwhile.
    if (!attachment_) {
        const auto [moves, damage] = compositor().update();
        if (surface_) {
            for (const Compositor::Move& move : moves)
                surface_->moveLater(move.area, move.by);
            for (const CGRect& area : damage)
                surface_->repaintLater(area);
        }
    }
    isUpdating_ = false;
}

CGImage NSWindow::snapshot(CGFloat scale) {
    if (attachment_)
        return topLevelWindow().snapshot(scale);
    // The scale is borrowed for the picture and put back at the end.
    const CGFloat ownScale = compositor().scale();
    compositor().setScale(scale);
    for (int pass = 0; pass < 4; ++pass) // Displaying may call for another layout.
        displayIfNeeded();
    CGImage image = CGContext::render(frame_.size, scale, [this](CGContext& context) {
        compositor().paint(context);
        if (surface_)
            surface_->paintEditors(context);
    });
    compositor().setScale(ownScale);
    return image;
}

void NSWindow::layoutDirectionDidChange() {
    // Leading and trailing edges change sides, so every view is laid out and drawn anew, as are
    // those of attached windows.
    for (const auto& view : frameView_->subtree()) {
        view->setNeedsLayout();
        view->setNeedsDisplay();
    }
    for (const auto& window : attached_)
        window->layoutDirectionDidChange();
}

} // namespace orvane
