/*
 * Feeds each view's size wishes and constraints to the layout engine of its tree, and runs layout
 * until it comes to rest. Changes take two paths: invalidateLayoutRelations marks the engine, and
 * setNeedsLayout marks the view and its ancestors; both call scheduleLayout. layoutSubtreeIfNeeded
 * then alternates between applying solved frames and calling layout on the marked views, parents
 * first. The engine and the isLayingOut_ flag are used on the root, so a call from any view serves
 * the whole tree.
 */
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"
#include "platform/views/layout/LayoutRelations.h"
#include "platform/views/private/LayoutEngine.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// `layout` may change what was just solved. Views that still do after this many passes never agree.
constexpr int layoutPassLimit = 32;

} // namespace

void NSView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (std::exchange(translatesAutoresizingMask_, translates) != translates) {
        invalidateLayoutRelations();
        frameDidChange();
    }
}

NSUserInterfaceLayoutDirection NSView::userInterfaceLayoutDirection() const {
    return NSApplication::shared().userInterfaceLayoutDirection();
}

void NSView::invalidateIntrinsicContentSize() {
    invalidateLayoutRelations();
    if (LayoutEngine* tree = engine())
        tree->invalidateBaseline(*this);
}

LayoutPriority NSView::contentHuggingPriority(NSUserInterfaceLayoutOrientation orientation) const {
    return hugging_[static_cast<int>(orientation)];
}

void NSView::setContentHuggingPriority(LayoutPriority priority, NSUserInterfaceLayoutOrientation orientation) {
    hugging_[static_cast<int>(orientation)] = priority;
    invalidateLayoutRelations();
}

LayoutPriority NSView::contentCompressionResistancePriority(NSUserInterfaceLayoutOrientation orientation) const {
    return compressionResistance_[static_cast<int>(orientation)];
}

void NSView::setContentCompressionResistancePriority(LayoutPriority priority,
                                                     NSUserInterfaceLayoutOrientation orientation) {
    compressionResistance_[static_cast<int>(orientation)] = priority;
    invalidateLayoutRelations();
}

// Adds the content size along one axis, then the constraints the view owns. With the initial
// priorities, a width of 80.3 becomes at least 81 at 750 and at most 81 at 250, so the view gives
// in to growing sooner than to shrinking.
void NSView::addLayoutRelations(LayoutRelations& relations) const {
    const auto orientation = relations.orientation();
    const bool isHorizontal = orientation == NSUserInterfaceLayoutOrientation::horizontal;
    // A view placed by its frame leaves its content size out, unless it has no superview.
    if (!translatesAutoresizingMask_ || !superview_) {
        // A height that depends on the width needs the horizontal axis solved before the vertical
        // one.
        const CGFloat length = isHorizontal          ? intrinsicContentSize().width
                               : hasHeightForWidth() ? intrinsicHeightForWidth(relations.solvedWidth())
                                                     : intrinsicContentSize().height;
        const auto limit = [&](NSLayoutRelation relation, LayoutPriority priority) {
            relations.add({{this, isHorizontal ? NSLayoutAttribute::width : NSLayoutAttribute::height}}, relation,
                          std::ceil(length), std::min(priority, NSLayoutPriority::almostRequired));
        };
        // Zero is a real length; noIntrinsicMetric, being -1, adds nothing.
        if (length >= 0) {
            limit(NSLayoutRelation::greaterThanOrEqual, contentCompressionResistancePriority(orientation));
            limit(NSLayoutRelation::lessThanOrEqual, contentHuggingPriority(orientation));
        }
    }
    for (const auto& constraint : constraints_)
        constraint->addTo(relations);
}

void NSView::invalidateLayoutRelations() {
    if (LayoutEngine* tree = engine())
        tree->invalidateRelations(*this);
    scheduleLayout();
}

CGSize NSView::fittingSize() {
    // A temporary engine works out the size, and its frames are not applied here.
    LayoutEngine fitting(*this, LayoutEngine::Purpose::fitting);
    fitting.solve();
    return fitting.rootSize();
}

void NSView::setNeedsLayout() {
    needsLayout_ = true;
    // Stops at the first marked ancestor, relying on those above it being marked already.
    for (NSView* ancestor = superview_; ancestor && !ancestor->descendantNeedsLayout_; ancestor = ancestor->superview_)
        ancestor->descendantNeedsLayout_ = true;
    scheduleLayout();
}

void NSView::scheduleLayout() {
    // During a layout the running passes pick up new marks themselves, so the window need not be
    // asked.
    if (window_ && !root().isLayingOut_)
        window_->setNeedsUpdate();
}

void NSView::layoutSubtreeIfNeeded() {
    const Ref top = &root();
    if (!top->engine_)
        top->engine_ = std::make_shared<LayoutEngine>(*top, LayoutEngine::Purpose::placing);
    // Shared, so that the engine outlives the passes even if the root drops it during a layout.
    const auto tree = top->engine_;
    const auto isCurrent = [&] { return top->engine_ == tree; }; // The root may be put into another tree meanwhile.
    const auto isUnsettled = [&] {
        return isCurrent() && (tree->needsUpdate() || top->needsLayout_ || top->descendantNeedsLayout_);
    };
    const auto updateFrames = [&] {
        if (tree->needsUpdate()) {
            tree->solve();
            tree->applyFrames();
        }
    };
    if (top->isLayingOut_) // Asked from inside a `layout`: the frames are set, and the running pass does the rest.
        return updateFrames();
    if (!isUnsettled())
        return;

    NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
        context.disablesActions |= !context.allowsImplicitAnimation;
        top->isLayingOut_ = true;
        // Frames are set before layout runs, so that it can read them; what it changes is solved
        // in the next pass.
        for (int pass = 0; pass < layoutPassLimit && isUnsettled(); ++pass) {
            updateFrames();
            top->layoutMarkedViews();
        }
        if (isUnsettled()) {
            logWarning("The layout inside " + top->description() + " does not come to rest", LogTopic::layout);
            updateFrames();
            // Marks left standing would start the passes again at the next call.
            for (const auto& view : top->subtree())
                view->needsLayout_ = view->descendantNeedsLayout_ = false;
        }
        top->isLayingOut_ = false;
    });
}

void NSView::layoutMarkedViews() {
    // Cleared before the call, so that a view marking itself inside layout gets another pass.
    if (std::exchange(needsLayout_, false))
        layout();
    if (!std::exchange(descendantNeedsLayout_, false))
        return;
    // Goes through a copy, since layout may add, remove or move subviews; one that has left by now
    // is skipped.
    for (const auto& subview : NSViews(subviews_)) {
        if (subview->superview_ == this)
            subview->layoutMarkedViews();
    }
}

} // namespace orvane
