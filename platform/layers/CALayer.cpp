/*
 * Keeps the model of a layer tree and tells the compositor what has changed. Setters mostly go
 * through `change`, which stores the value and invalidates; that raises the version counters up to
 * the root, marks the path there and asks the root's compositor for a frame. Layout and display
 * are only flagged by the setters and run later. Superlayers own their sublayers and mask, while
 * the pointer back up is raw, so attaching and detaching must keep both sides in step.
 */
#include "platform/layers/CALayer.h"

#include "platform/layers/Compositor.h"
#include "platform/layers/private/RunningAnimation.h"

#include <algorithm>

namespace orvane {

CALayer::CALayer() = default;

CALayer::~CALayer() {
    // Sublayers may outlive this layer through other references, so their raw pointers back to it
    // must be cleared.
    for (const auto& sublayer : sublayers_)
        sublayer->superlayer_ = nullptr;
    if (mask_)
        mask_->superlayer_ = nullptr;
}

CGRect CALayer::frame() const {
    return transformToSuperlayer().apply(bounds());
}

// Solves for the position that puts the anchor point in the right place: x 10, width 100 and
// anchor 0.5 give position 60. The bounds keep their origin, so a scrolled layer stays scrolled.
void CALayer::setFrame(const CGRect& frame) {
    setPosition({frame.minX() + frame.width() * anchorPoint().x, frame.minY() + frame.height() * anchorPoint().y});
    setBounds({bounds().origin, {frame.width(), frame.height()}});
}

void CALayer::setBounds(const CGRect& bounds) {
    const CGSize oldSize = look_.bounds.size;
    if (oldSize == bounds.size && bounds.origin != look_.bounds.origin) {
        // Only what lies in the layer moves, which the compositor may do by moving what it painted.
        animateChange("bounds");
        look_.bounds = bounds;
        // While the bounds are animated the scrolling shortcut is not taken, and the layer is
        // marked dirty as a whole.
        if (runningAnimation("bounds"))
            return invalidate();
        composition_.isScrolled = true;
        for (CALayer* layer = this; layer; layer = layer->superlayer_)
            ++layer->composition_.subtreeVersion;
        return markPathToRoot();
    }
    change(look_.bounds, bounds, "bounds");
    if (oldSize == bounds.size)
        return;
    needsLayout_ = true;
    // A layer with an owner and no delegate is not displayed again for a new size alone.
    needsDisplay_ |= !owner_ || delegate_;

    const auto follow = [&](CALayer& child) {
        if (child.autoresizingMask_.isEmpty())
            return;
        // The old frame is worked out without the child's transform, which matches how `setFrame`
        // reads its argument.
        const CGSize size = child.bounds().size;
        const CGPoint origin =
            child.position() - CGPoint{size.width * child.anchorPoint().x, size.height * child.anchorPoint().y};
        const auto resize = [&] {
            child.setFrame(autoresized({origin, size}, child.autoresizingMask_, oldSize, bounds.size));
        };
        // Children may animate along with animated bounds. Otherwise their own implicit animations
        // are held back, so that they don't trail behind a layer that has jumped to its size.
        if (runningAnimation("bounds"))
            resize();
        else
            CATransaction::withoutActions(resize);
    };
    // `setFrame` is virtual and may change the list of sublayers, so the loop goes by index and
    // reads the size afresh.
    for (std::size_t i = 0; i < sublayers_.size(); ++i)
        follow(*sublayers_[i]);
    if (mask_)
        follow(*mask_);
}

void CALayer::setPosition(CGPoint position) {
    change(look_.position, position, "position");
}

// The position stays, so the layer itself moves: going from anchor 0.5 to 0 at width 100 shifts it
// 50 to the right.
void CALayer::setAnchorPoint(CGPoint point) {
    change(look_.anchorPoint, point);
}

void CALayer::setTransform(const CGAffineTransform& transform) {
    change(look_.transform, transform, "transform");
}

bool CALayer::isFlipped() const {
    return look_.isFlipped ? *look_.isFlipped : superlayer_ && superlayer_->isFlipped();
}

void CALayer::setFlipped(bool flipped) {
    // An unset value differs from both true and false, so the first call goes through even if it
    // repeats the inherited direction.
    if (std::exchange(look_.isFlipped, flipped) == flipped)
        return;
    invalidate();
    for (const auto& sublayer : sublayers_)
        sublayer->invalidate();
}

CGAffineTransform CALayer::transformToSuperlayer() const {
    return transformToSuperlayer(look_);
}

CGAffineTransform CALayer::transformToSuperlayer(const Look& look) const {
    // The anchor point and the transform count in the superlayer's direction of y.
    const auto& [origin, size] = look.bounds;
    // A layer without a direction of its own shares its superlayer's and is never turned over.
    const bool turnsOver = look.isFlipped && *look.isFlipped != (superlayer_ && superlayer_->isFlipped());
    CGAffineTransform result = turnsOver ? CGAffineTransform::verticalFlip(look.bounds) : CGAffineTransform{};
    // The order matters: the anchor point goes to the origin, the transform works around it, then
    // the position is added. With bounds of 100 by 50, a centred anchor, scale 2 and position (60,
    // 40), the corner (0, 0) goes to (-50, -25), (-100, -50) and at last (-40, -10).
    result.tx -= origin.x + size.width * look.anchorPoint.x;
    result.ty -= origin.y + size.height * look.anchorPoint.y;
    result = result.concatenating(look.transform);
    result.tx += look.position.x;
    result.ty += look.position.y;
    return result;
}

CGPoint CALayer::convertFrom(CGPoint point, const CALayer& layer) const {
    const auto toRoot = [](const CALayer* from) {
        CGAffineTransform transform;
        for (; from; from = from->superlayer_)
            transform = transform.concatenating(from->transformToSuperlayer());
        return transform;
    };
    // Goes up to the root and down again, so both layers must share a root for the result to mean
    // anything.
    return toRoot(this).inverted().apply(toRoot(&layer).apply(point));
}

CALayer* CALayer::hitTest(CGPoint point) {
    const CGAffineTransform toSuperlayer = transformToSuperlayer();
    if (isHidden() || !toSuperlayer.isInvertible())
        return nullptr;
    const CGPoint local = toSuperlayer.inverted().apply(point);
    const bool isInside = bounds().contains(local);
    // Without masking the search goes on, since sublayers may reach beyond the bounds and be hit
    // there.
    if (!isInside && masksToBounds())
        return nullptr;
    // The last sublayer is the frontmost, so it is asked first.
    for (auto sublayer = sublayers_.rbegin(); sublayer != sublayers_.rend(); ++sublayer) {
        if (CALayer* hit = (*sublayer)->hitTest(local))
            return hit;
    }
    return isInside ? this : nullptr;
}

void CALayer::addSublayer(Ref<CALayer> layer) {
    insertSublayer(std::move(layer), sublayers_.size());
}

void CALayer::insertSublayer(Ref<CALayer> layer, std::size_t index) {
    layer->removeFromSuperlayer();
    // The index counts after the layer has left its old place, and is capped for that reason.
    // Adding the first of three sublayers again passes 3, but only two remain, so it goes in at 2.
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(std::min(index, sublayers_.size())), layer);
    layer->didAttach(*this);
}

void CALayer::removeFromSuperlayer() {
    if (!superlayer_)
        return;
    // The superlayer may hold the last reference, and dropping it below would destroy this layer
    // in the middle of the call.
    const Ref held = this;
    CALayer& parent = *superlayer_;
    willDetach();
    // A mask shapes the whole picture of its superlayer, which must be repainted; for a sublayer
    // the vacated area is recorded instead.
    if (parent.mask_ == this) {
        parent.mask_ = nullptr;
        parent.invalidate();
    } else {
        std::erase(parent.sublayers_, this);
    }
}

void CALayer::setMask(Ref<CALayer> mask) {
    if (mask_ == mask)
        return;
    // This also clears `mask_` and invalidates, so a null mask needs nothing more.
    if (mask_)
        mask_->removeFromSuperlayer();
    if (mask) {
        mask->removeFromSuperlayer();
        mask_ = std::move(mask);
        mask_->didAttach(*this);
        invalidate();
    }
}

void CALayer::didAttach(CALayer& superlayer) {
    superlayer_ = &superlayer;
    superlayer.needsLayout_ = true;
    needsLayout_ = true;
    // Comes after the superlayer is set, so that the change is counted and marked along the new
    // path.
    invalidate();
}

void CALayer::willDetach() {
    auto& vacated = superlayer_->composition_.vacated;
    // Hands the area last covered to the superlayer, as this layer can no longer report it once it
    // has gone.
    vacated = vacated.union_(std::exchange(composition_.placedExtent, {}));
    composition_.wasShown = false;
    // Must run before the pointer is cleared, because it climbs through it.
    markPathToRoot();
    superlayer_ = nullptr;
}

void CALayer::setHidden(bool hidden) {
    change(look_.isHidden, hidden);
}

void CALayer::setOpacity(CGFloat opacity) {
    change(look_.opacity, opacity, "opacity");
}

void CALayer::setMasksToBounds(bool masks) {
    change(look_.masksToBounds, masks);
}

void CALayer::setBackgroundColor(const CGColor& color) {
    change(look_.backgroundColor, color, "backgroundColor");
}

void CALayer::setCornerRadius(CGFloat radius) {
    change(look_.cornerRadius, radius, "cornerRadius");
}

void CALayer::setMaskedCorners(CACornerMask corners) {
    change(look_.maskedCorners, corners);
}

void CALayer::setBorderWidth(CGFloat width) {
    change(look_.borderWidth, width, "borderWidth");
}

void CALayer::setBorderColor(const CGColor& color) {
    change(look_.borderColor, color, "borderColor");
}

void CALayer::setShadowOpacity(CGFloat opacity) {
    change(look_.shadowOpacity, opacity, "shadowOpacity");
}

void CALayer::setShadowColor(const CGColor& color) {
    change(look_.shadowColor, color, "shadowColor");
}

void CALayer::setShadowOffset(CGSize offset) {
    change(look_.shadowOffset, offset, "shadowOffset");
}

void CALayer::setShadowRadius(CGFloat radius) {
    change(look_.shadowRadius, radius, "shadowRadius");
}

void CALayer::setContents(Ref<NSImage> image) {
    change(look_.contents, image);
}

void CALayer::setDelegate(Weak<CALayerDelegate> delegate) {
    delegate_ = std::move(delegate);
    setNeedsDisplay();
}

void CALayer::setOwner(CALayerOwner* owner) {
    owner_ = owner;
    setNeedsDisplay();
}

void CALayer::setNeedsDisplay() {
    needsDisplay_ = true;
    invalidate();
}

void CALayer::setNeedsLayout() {
    needsLayout_ = true;
    markPathToRoot();
}

void CALayer::layoutIfNeeded() {
    if (needsLayout_) {
        layoutSublayers();
        // Cleared afterwards, so adding sublayers during layout does not ask for another pass.
        needsLayout_ = false;
    }
}

void CALayer::display() {
    if (owner_)
        owner_->layerNeedsUpdate();
    // Dropped first, so that no old picture stays when the delegate has gone.
    delegateDrawing_ = {};
    if (const auto delegate = delegate_.lock()) {
        delegateDrawing_ = CGContext::render(bounds().size, contentsScale(), [&](CGContext& context) {
            context.orient(isFlipped(), {{}, bounds().size});
            // Brings the origin of the bounds to the corner of the picture: with bounds from y
            // 200, what is drawn at 200 lands at 0.
            context.translateBy(-bounds().minX(), -bounds().minY());
            delegate->drawLayer(*this, context);
        });
    }
}

void CALayer::paintContent(CGContext& context) const {
    if (look_.contents)
        look_.contents->draw(context, bounds());
}

CGPath CALayer::outline(const CGRect& rect, CGFloat inset) const {
    // The radius is capped at half the shorter side before the inset comes off, which keeps inner
    // and outer curves concentric. A 40 by 20 rectangle with radius 15 and inset 2 gets 10 - 2 =
    // 8.
    const CGFloat rounded = std::min({look_.cornerRadius, rect.width() / 2, rect.height() / 2}) - inset;
    const auto radius = [&](CACorner corner) { return look_.maskedCorners.contains(corner) ? rounded : 0; };
    return CGPath::roundedRect(rect.insetBy(inset, inset),
                               CornerRadii{radius(CACorner::minXMinY), radius(CACorner::maxXMinY),
                                           radius(CACorner::maxXMaxY), radius(CACorner::minXMaxY)});
}

void CALayer::invalidate() {
    composition_.isDirty = true;
    // Climbs all the way even where the path is already marked, since the version must grow with
    // every change.
    for (CALayer* layer = this; layer; layer = layer->superlayer_)
        ++layer->composition_.subtreeVersion;
    markPathToRoot();
}

void CALayer::markPathToRoot() {
    CALayer* layer = this;
    for (; layer->superlayer_; layer = layer->superlayer_) {
        // A marked superlayer means that an earlier call went on from there, so the climb can
        // stop. This relies on a mark never standing below an unmarked ancestor.
        if (std::exchange(layer->superlayer_->composition_.hasDirtyDescendant, true))
            return;
    }
    if (layer->compositor_)
        layer->compositor_->requestFrame();
}

Compositor* CALayer::compositor() const {
    // Only the root's pointer counts, so a detached tree has none and its scale falls back to 1.
    return superlayer_ ? superlayer_->compositor() : compositor_;
}

CGFloat CALayer::contentsScale() const {
    const Compositor* shownBy = compositor();
    return shownBy ? shownBy->scale() : 1;
}

} // namespace orvane
