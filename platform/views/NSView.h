#pragma once

#include "platform/layers/CALayer.h"
#include "platform/views/accessibility/NSAccessibility.h"
#include "platform/views/events/NSResponder.h"
#include "platform/views/events/NSTrackingArea.h"
#include "platform/views/layout/NSLayoutAnchor.h"

namespace orvane {

class LayoutEngine;
struct LayoutItem;
class NSViewController;

using NSViews = std::vector<Ref<NSView>>;
using NSUserInterfaceItemIdentifier = std::string;

enum class NSWindowOrderingMode { below, above };

/// A rectangle of a window that draws, takes events and holds other views. Main thread only.
///
/// A view owns its subviews, and is shown through its layer. Its coordinates have y up unless it is flipped. It is
/// placed by its frame, or by constraints once it no longer translates its autoresizing mask.
class NSView : public NSResponder, public NSAccessibility, private CALayerOwner {
public:
    /// For a dimension of `intrinsicContentSize` that the view has no opinion about.
    static constexpr CGFloat noIntrinsicMetric = -1;

    /// Animates changes in the current animation context. The properties take their final values at once.
    struct Animator {
        void setAlphaValue(CGFloat alpha) const;

        NSView& view;
    };

    explicit NSView(const CGRect& frame = {});
    ~NSView() override;

    const NSUserInterfaceItemIdentifier& identifier() const { return identifier_; }
    void setIdentifier(NSUserInterfaceItemIdentifier identifier) { identifier_ = std::move(identifier); }
    /// The class, and an identifier or a name where it has one.
    std::string description() const;
    /// Runs before a table hands the view out for another row.
    virtual void prepareForReuse() {}

    // Hierarchy

    NSView* superview() const { return superview_; }
    /// From back to front.
    const NSViews& subviews() const { return subviews_; }
    NSWindow* window() const { return window_; }
    /// A view that is already a subview only moves to the front.
    void addSubview(Ref<NSView> view);
    /// Without `sibling`, below or above all.
    void addSubview(Ref<NSView> view, NSWindowOrderingMode positioned, const NSView* sibling);
    void removeFromSuperview();
    /// True of the view itself too.
    bool isDescendantOf(const NSView& view) const;
    NSView* ancestorShared(const NSView& other);
    /// The nearest ancestor that is a `T`.
    template <class T>
    T* enclosing() const {
        T* match = dynamic_cast<T*>(superview_);
        return match || !superview_ ? match : superview_->enclosing<T>();
    }

    bool isHidden() const { return isHidden_; }
    virtual void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;

    // Geometry

    const CGRect& frame() const { return frame_; }
    virtual void setFrame(const CGRect& frame);
    virtual void setFrameOrigin(CGPoint origin);
    virtual void setFrameSize(CGSize size);
    CGRect bounds() const { return {boundsOrigin_, frame_.size}; }
    virtual void setBoundsOrigin(CGPoint origin);
    /// Whether y runs down. It must not change in the life of a view.
    virtual bool isFlipped() const { return false; }
    /// Null stands for the window.
    CGPoint convertFrom(CGPoint point, const NSView* view) const;
    CGPoint convertTo(CGPoint point, const NSView* view) const;
    CGRect convertFrom(const CGRect& rect, const NSView* view) const;
    CGRect convertTo(const CGRect& rect, const NSView* view) const;
    /// The part of the bounds that no ancestor clips away.
    CGRect visibleRect() const;
    /// Scrolls the enclosing scroll views by the least that shows `rect`.
    virtual void scrollToVisible(const CGRect& rect);

    // Layout

    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    void setAutoresizingMask(AutoresizingMask mask) { autoresizingMask_ = mask; }
    NSUserInterfaceLayoutDirection userInterfaceLayoutDirection() const;

    NSLayoutXAxisAnchor leadingAnchor() { return {this, NSLayoutAttribute::leading}; }
    NSLayoutXAxisAnchor trailingAnchor() { return {this, NSLayoutAttribute::trailing}; }
    NSLayoutXAxisAnchor centerXAnchor() { return {this, NSLayoutAttribute::centerX}; }
    NSLayoutYAxisAnchor topAnchor() { return {this, NSLayoutAttribute::top}; }
    NSLayoutYAxisAnchor bottomAnchor() { return {this, NSLayoutAttribute::bottom}; }
    NSLayoutYAxisAnchor centerYAnchor() { return {this, NSLayoutAttribute::centerY}; }
    NSLayoutDimension widthAnchor() { return {this, NSLayoutAttribute::width}; }
    NSLayoutDimension heightAnchor() { return {this, NSLayoutAttribute::height}; }
    /// For an attribute that is only known at run time.
    NSLayoutAnchor<AnchorKind::any> anchor(NSLayoutAttribute attribute) { return {this, attribute}; }
    /// The active constraints that this view owns.
    const NSLayoutConstraints& constraints() const { return constraints_; }

    virtual CGSize intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    /// Whether `intrinsicHeightForWidth` replaces the intrinsic height, as it does for text that wraps.
    virtual bool hasHeightForWidth() const { return false; }
    virtual CGFloat intrinsicHeightForWidth(CGFloat) const { return noIntrinsicMetric; }
    /// Without one, the bottom edge serves.
    virtual std::optional<CGFloat> firstBaselineOffsetFromTop() const { return std::nullopt; }
    /// A descendant whose baseline counts as this view's.
    virtual const NSView* viewForFirstBaselineLayout() const { return nullptr; }
    /// Call it when any of the five answers above changes.
    void invalidateIntrinsicContentSize();
    /// 250 at first.
    LayoutPriority contentHuggingPriority(NSUserInterfaceLayoutOrientation orientation) const;
    void setContentHuggingPriority(LayoutPriority priority, NSUserInterfaceLayoutOrientation orientation);
    /// 750 at first.
    LayoutPriority contentCompressionResistancePriority(NSUserInterfaceLayoutOrientation orientation) const;
    void setContentCompressionResistancePriority(LayoutPriority priority, NSUserInterfaceLayoutOrientation orientation);

    /// The smallest size that satisfies the constraints of the view and its descendants.
    CGSize fittingSize();
    virtual void setNeedsLayout();
    /// Lays out the whole tree that the view is in, be that in a window or not.
    void layoutSubtreeIfNeeded();

    // Drawing

    /// Every view has one, which it places and hides.
    CALayer* layer() const { return layer_.get(); }
    /// Takes the layer that `makeBackingLayer` gives. Only for a view that overrides that.
    void adoptBackingLayer();
    CGFloat alphaValue() const { return layer_->opacity(); }
    void setAlphaValue(CGFloat alpha) { layer_->setOpacity(alpha); }
    /// Has `updateLayer` and `draw` run before the next frame.
    virtual void setNeedsDisplay() { layer_->setNeedsDisplay(); }
    Animator animator() { return {*this}; }

    // Events

    NSResponder* nextResponder() const override;
    /// Appends all visible views at a point of the superview, from front to back.
    virtual void collectViewsAt(CGPoint point, NSViews& views);
    /// Whether Tab stops here.
    virtual bool canBecomeKeyView() const { return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor(); }
    bool isFirstResponder() const;
    /// The subviews as a person reads them: row by row from the top, each from the leading edge.
    NSViews subviewsInReadingOrder() const;
    /// The subviews in whose views Tab may stop, in the order it goes. A view that moves the focus among its parts by
    /// other keys offers only some.
    virtual NSViews subviewsInKeyViewLoop() const { return subviewsInReadingOrder(); }
    /// Offers a key that the responder chain has left, such as Return for a sheet's default button. The base offers it
    /// to the visible subviews until one takes it.
    virtual bool performKeyEquivalent(const NSEvent& event);

    const std::vector<NSTrackingArea>& trackingAreas() const { return trackingAreas_; }
    void addTrackingArea(const NSTrackingArea& area);
    void removeTrackingArea(NSTrackingArea area);
    /// Runs after a change of size or window. The base has the window work out afresh what the pointer is over.
    virtual void updateTrackingAreas();
    /// None leaves the choice to the views below.
    virtual std::optional<NSCursor> cursorAt(CGPoint) const { return std::nullopt; }

    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the desktop is handed the view from const getters
    NSView* accessibilityView() const override { return const_cast<NSView*>(this); }
    CGRect accessibilityFrameInView() const override { return bounds(); }

protected:
    void didConstruct() override;

    /// Runs when the frames of the view and its subviews have been set. It may change anything: layout then goes on.
    virtual void layout() {}
    /// Runs before the first display, after `setNeedsDisplay` and when the appearance or theme has changed.
    virtual void updateLayer() {}
    /// Paints over the layer's background and under the subviews, whenever that part of the window is repainted.
    virtual void draw(CGContext& context);
    virtual Ref<CALayer> makeBackingLayer() { return layer_; }

    virtual void viewDidMoveToSuperview() {}
    virtual void didAddSubview(NSView&) {}
    virtual void willRemoveSubview(NSView&) {}
    virtual void subviewDidResize(NSView&) {}
    virtual void subviewVisibilityDidChange(NSView&) {}
    // These four reach all descendants.
    virtual void viewWillMoveToWindow(NSWindow*) {}
    virtual void viewDidMoveToWindow() {}
    virtual void viewDidHide() {}
    virtual void viewDidUnhide() {}

    /// A container that arranges its subviews adds its own rules to those of the base, and invalidates them.
    virtual void addLayoutRelations(LayoutRelations& relations) const;
    void invalidateLayoutRelations();

    Elements defaultAccessibilityChildren() const override;

private:
    friend class LayoutEngine;
    friend class NSLayoutConstraint;
    friend class NSViewController;
    friend class NSWindow;

    void layerNeedsUpdate() override { updateLayer(); }
    void paintLayerContent(CGContext& context) override { draw(context); }
    bool mayPaintLayerContent() const override { return !drawsNothing_; }

    NSView& root();
    LayoutEngine* engine() { return root().engine_.get(); }
    CGAffineTransform transformToWindow() const;
    void frameDidChange();
    void insertSubview(const Ref<NSView>& view, NSWindowOrderingMode positioned, const NSView* sibling);
    void detach();
    void deactivateConstraintsLeaving(const NSView& subtree);
    /// The view and its descendants, each before its subviews. `skipsHidden` leaves out the hidden subtrees below it.
    NSViews subtree(bool skipsHidden = false);
    void moveToWindow(NSWindow* window, const std::function<void()>& move);
    void scheduleLayout();
    void layoutMarkedViews();

    NSView* superview_ = nullptr;
    NSViews subviews_;
    NSWindow* window_ = nullptr;
    Weak<NSViewController> controller_;
    Ref<CALayer> layer_ = make<CALayer>();
    NSUserInterfaceItemIdentifier identifier_;
    CGRect frame_;
    CGPoint boundsOrigin_;
    AutoresizingMask autoresizingMask_;
    std::vector<NSTrackingArea> trackingAreas_;

    NSLayoutConstraints constraints_;
    std::vector<NSLayoutConstraint*> constraintsOnAncestors_;
    std::array<LayoutPriority, 2> hugging_{NSLayoutPriority::defaultLow, NSLayoutPriority::defaultLow};
    std::array<LayoutPriority, 2> compressionResistance_{NSLayoutPriority::defaultHigh, NSLayoutPriority::defaultHigh};
    /// The item that the engine placing the view keeps of it, and which engine that is.
    struct LayoutMark {
        std::uint64_t engine = 0;
        LayoutItem* item = nullptr;
    } layoutMark_;
    /// Only the root of a tree has one, from its first layout on.
    std::shared_ptr<LayoutEngine> engine_;

    bool isHidden_ = false;
    /// Set once `draw` is found not to be overridden.
    bool drawsNothing_ = false;
    bool translatesAutoresizingMask_ = true;
    bool needsLayout_ = true;
    bool descendantNeedsLayout_ = false;
    bool isLayingOut_ = false;
};

} // namespace orvane
