#include "platform/views/NSView.h"

#include "platform/core/text/Strings.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSViewController.h"
#include "platform/views/NSWindow.h"
#include "platform/views/private/LayoutEngine.h"

#include <algorithm>

namespace orvane {
namespace {

void animating(const std::function<void()>& changes) {
    NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
        context.allowsImplicitAnimation = true;
        context.disablesActions = false;
        changes();
    });
}

} // namespace

NSView::NSView(const CGRect& frame) : frame_(frame) {
    layer_->setOwner(this);
    layer_->setFlipped(false);
    layer_->setFrame(frame);
}

void NSView::didConstruct() {
    NSResponder::didConstruct();
    layer_->setFlipped(isFlipped());
}

NSView::~NSView() {
    engine_.reset();
    for (const auto& constraint : constraints_)
        constraint->unlink();
    layer_->setOwner(nullptr);
    for (auto subview = subviews_.rbegin(); subview != subviews_.rend(); ++subview) {
        (*subview)->superview_ = nullptr;
        (*subview)->layer_->removeFromSuperlayer();
    }
}

std::string NSView::description() const {
    for (const std::string& name : {identifier_, accessibilityIdentifier(), accessibilityName()}) {
        if (!name.empty())
            return className() + ' ' + quotedLiteral(name);
    }
    return className();
}

void NSView::addSubview(Ref<NSView> view) {
    addSubview(std::move(view), NSWindowOrderingMode::above, nullptr);
}

void NSView::addSubview(Ref<NSView> view, NSWindowOrderingMode positioned, const NSView* sibling) {
    if (isDescendantOf(*view))
        fatalError("A view can't be put inside itself: " + view->description());
    if (view->superview_ == this) {
        if (view != sibling) {
            std::erase(subviews_, view);
            insertSubview(view, positioned, sibling);
        }
        return;
    }

    view->moveToWindow(window_, [&] {
        view->detach();
        view->engine_.reset();
        view->superview_ = this;
        insertSubview(view, positioned, sibling);
        if (LayoutEngine* tree = engine())
            tree->addSubtree(*view);
    });
    view->setNeedsLayout();
    setNeedsLayout();
    didAddSubview(*view);
    view->viewDidMoveToSuperview();
}

void NSView::insertSubview(const Ref<NSView>& view, NSWindowOrderingMode positioned, const NSView* sibling) {
    const bool isAbove = positioned == NSWindowOrderingMode::above;
    auto place = sibling ? std::ranges::find(subviews_, sibling, &Ref<NSView>::get) : subviews_.end();
    if (place == subviews_.end())
        place = isAbove ? subviews_.end() : subviews_.begin();
    else if (isAbove)
        ++place;

    view->layer_->removeFromSuperlayer();
    const auto& layers = layer_->sublayers();
    const auto layerPlace = place == subviews_.end() ? layers.end() : std::ranges::find(layers, (*place)->layer_);
    layer_->insertSublayer(view->layer_, layerPlace - layers.begin());
    subviews_.insert(place, view);
}

void NSView::removeFromSuperview() {
    if (!superview_)
        return;
    const Ref held = this;
    moveToWindow(nullptr, [this] { detach(); });
    viewDidMoveToSuperview();
}

void NSView::detach() {
    if (superview_)
        superview_->willRemoveSubview(*this);
    if (!superview_)
        return;
    deactivateConstraintsLeaving(*this);
    if (LayoutEngine* tree = engine())
        tree->removeSubtree(*this);
    layer_->removeFromSuperlayer();
    NSView& former = *std::exchange(superview_, nullptr);
    std::erase(former.subviews_, this);
    former.setNeedsLayout();
}

void NSView::deactivateConstraintsLeaving(const NSView& subtree) {
    for (const auto& constraint : NSLayoutConstraints(constraintsOnAncestors_.begin(), constraintsOnAncestors_.end())) {
        if (!constraint->container_->isDescendantOf(subtree))
            constraint->setActive(false);
    }
    for (const auto& subview : subviews_)
        subview->deactivateConstraintsLeaving(subtree);
}

NSViews NSView::subtree(bool skipsHidden) {
    NSViews views{this};
    for (std::size_t i = 0; i < views.size(); ++i) {
        for (const auto& subview : views[i]->subviews_) {
            if (!skipsHidden || !subview->isHidden_)
                views.push_back(subview);
        }
    }
    return views;
}

// Hooks may rearrange the tree, so each step takes it as it then is.
void NSView::moveToWindow(NSWindow* window, const std::function<void()>& move) {
    if (window_ == window)
        return move();

    const Ref<NSWindow> held[] = {window_, window};
    if (window_)
        window_->viewWillBecomeUnavailable(*this);
    for (const auto& view : subtree()) {
        view->viewWillMoveToWindow(window);
        if (const auto controller = view->controller_.lock())
            controller->viewWillMove(window != nullptr);
    }
    move();
    const NSViews moved = subtree();
    for (const auto& view : moved)
        view->window_ = window;
    for (const auto& view : moved) {
        if (view->window_ != window)
            continue;
        view->viewDidMoveToWindow();
        if (view->window_)
            view->updateTrackingAreas();
        if (const auto controller = view->controller_.lock())
            controller->viewDidMove(view->window_ != nullptr);
    }
}

bool NSView::isDescendantOf(const NSView& view) const {
    return this == &view || (superview_ && superview_->isDescendantOf(view));
}

NSView* NSView::ancestorShared(const NSView& other) {
    return other.isDescendantOf(*this) ? this : superview_ ? superview_->ancestorShared(other) : nullptr;
}

NSView& NSView::root() {
    return superview_ ? superview_->root() : *this;
}

void NSView::setHidden(bool hidden) {
    if (std::exchange(isHidden_, hidden) == hidden)
        return;
    const Ref held = this;
    layer_->setHidden(hidden);
    if (superview_)
        superview_->subviewVisibilityDidChange(*this);
    if (window_ && hidden)
        window_->viewWillBecomeUnavailable(*this);
    else if (window_)
        window_->setNeedsUpdate();
    if (superview_ && superview_->isHiddenOrHasHiddenAncestor())
        return;
    for (const auto& view : subtree(true))
        hidden ? view->viewDidHide() : view->viewDidUnhide();
}

bool NSView::isHiddenOrHasHiddenAncestor() const {
    return isHidden_ || (superview_ && superview_->isHiddenOrHasHiddenAncestor());
}

void NSView::setFrame(const CGRect& frame) {
    setFrameOrigin(frame.origin);
    setFrameSize(frame.size);
}

void NSView::setFrameOrigin(CGPoint origin) {
    if (std::exchange(frame_.origin, origin) != origin)
        frameDidChange();
}

void NSView::setFrameSize(CGSize size) {
    const CGSize oldSize = std::exchange(frame_.size, size);
    if (oldSize == size)
        return;
    frameDidChange();
    for (std::size_t i = 0; i < subviews_.size(); ++i) {
        NSView& subview = *subviews_[i];
        if (subview.translatesAutoresizingMask_ && !subview.autoresizingMask_.isEmpty())
            subview.setFrame(autoresized(subview.frame_, subview.autoresizingMask_, oldSize, size));
    }
    setNeedsLayout();
    updateTrackingAreas();
    if (superview_)
        superview_->subviewDidResize(*this);
}

void NSView::frameDidChange() {
    layer_->setFrame(frame_);
    if (LayoutEngine* tree = engine()) {
        tree->frameDidChange(*this);
        scheduleLayout();
    }
}

void NSView::setBoundsOrigin(CGPoint origin) {
    boundsOrigin_ = origin;
    layer_->setBounds(bounds());
}

CGAffineTransform NSView::transformToWindow() const {
    const bool turnsOver = isFlipped() != (superview_ && superview_->isFlipped());
    const CGPoint shift = frame_.origin - boundsOrigin_;
    const auto toSuperview = (turnsOver ? CGAffineTransform::verticalFlip(bounds()) : CGAffineTransform{})
                                 .concatenating(CGAffineTransform::translation(shift.x, shift.y));
    return superview_ ? toSuperview.concatenating(superview_->transformToWindow()) : toSuperview;
}

CGPoint NSView::convertFrom(CGPoint point, const NSView* view) const {
    return convertFrom(CGRect{point, {}}, view).origin;
}

CGPoint NSView::convertTo(CGPoint point, const NSView* view) const {
    return convertTo(CGRect{point, {}}, view).origin;
}

CGRect NSView::convertFrom(const CGRect& rect, const NSView* view) const {
    return transformToWindow().inverted().apply(view ? view->convertTo(rect, nullptr) : rect);
}

CGRect NSView::convertTo(const CGRect& rect, const NSView* view) const {
    return view ? view->convertFrom(rect, this) : transformToWindow().apply(rect);
}

CGRect NSView::visibleRect() const {
    CGRect visible = bounds();
    for (const NSView* ancestor = superview_; ancestor; ancestor = ancestor->superview_) {
        if (ancestor->layer_->masksToBounds() || !ancestor->superview_)
            visible = visible.intersection(convertFrom(ancestor->bounds(), ancestor));
    }
    return visible;
}

void NSView::scrollToVisible(const CGRect& rect) {
    if (superview_)
        superview_->scrollToVisible(convertTo(rect, superview_));
}

void NSView::adoptBackingLayer() {
    const Ref<CALayer> old = std::exchange(layer_, makeBackingLayer());
    if (old == layer_)
        return;
    CATransaction::withoutActions([&] {
        layer_->setOwner(this);
        layer_->setFlipped(isFlipped());
        layer_->setFrame(frame_);
        layer_->setBounds(bounds());
        layer_->setHidden(isHidden_);
        layer_->setOpacity(old->opacity());
        for (const auto& sublayer : std::vector(old->sublayers()))
            layer_->addSublayer(sublayer);
        if (CALayer* parent = old->superlayer())
            parent->insertSublayer(layer_, std::ranges::find(parent->sublayers(), old) - parent->sublayers().begin());
        old->removeFromSuperlayer();
        old->setOwner(nullptr);
    });
}

void NSView::Animator::setAlphaValue(CGFloat alpha) const {
    animating([&] { view.setAlphaValue(alpha); });
}

NSResponder* NSView::nextResponder() const {
    if (NSViewController* controller = controller_.get())
        return controller;
    return superview_ ? static_cast<NSResponder*>(superview_) : window_;
}

bool NSView::performKeyEquivalent(const NSEvent& event) {
    for (const auto& subview : std::vector(subviews_)) {
        if (!subview->isHidden() && subview->performKeyEquivalent(event))
            return true;
    }
    return false;
}

void NSView::collectViewsAt(CGPoint point, NSViews& views) {
    const bool isInside = frame_.contains(point);
    if (isHidden_ || (!isInside && (layer_->masksToBounds() || subviews_.empty())))
        return;
    CGPoint local = point - frame_.origin;
    if (isFlipped() != (superview_ && superview_->isFlipped()))
        local.y = frame_.height() - local.y;
    for (auto subview = subviews_.rbegin(); subview != subviews_.rend(); ++subview)
        (*subview)->collectViewsAt(local + boundsOrigin_, views);
    if (isInside)
        views.emplace_back(this);
}

bool NSView::isFirstResponder() const {
    return window_ && window_->firstResponder() == this;
}

NSViews NSView::subviewsInReadingOrder() const {
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    const auto top = [this](const Ref<NSView>& view) {
        return isFlipped() ? view->frame_.minY() : -view->frame_.maxY();
    };
    const auto leading = [&](const Ref<NSView>& view) {
        return isMirrored ? -view->frame_.maxX() : view->frame_.minX();
    };

    NSViews ordered = subviews_;
    std::ranges::stable_sort(ordered, {}, top);
    for (auto row = ordered.begin(); row != ordered.end();) {
        // A row goes on while the next view starts above the lower edge of all views in it.
        auto end = row + 1;
        for (CGFloat limit = top(*row) + (*row)->frame_.height(); end != ordered.end() && top(*end) < limit; ++end)
            limit = std::min(limit, top(*end) + (*end)->frame_.height());
        std::ranges::stable_sort(row, end, {}, leading);
        row = end;
    }
    return ordered;
}

void NSView::addTrackingArea(const NSTrackingArea& area) {
    trackingAreas_.push_back(area);
    NSView::updateTrackingAreas();
}

void NSView::removeTrackingArea(NSTrackingArea area) {
    if (const auto found = std::ranges::find(trackingAreas_, area); found != trackingAreas_.end())
        trackingAreas_.erase(found);
    NSView::updateTrackingAreas();
}

void NSView::updateTrackingAreas() {
    if (window_)
        window_->setNeedsUpdate();
}

NSAccessibility::Elements NSView::defaultAccessibilityChildren() const {
    const NSViews ordered = subviewsInReadingOrder();
    return {ordered.begin(), ordered.end()};
}

} // namespace orvane
