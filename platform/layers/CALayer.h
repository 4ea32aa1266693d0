#pragma once

#include "platform/core/Weak.h"
#include "platform/core/runloop/Clock.h"
#include "platform/graphics/NSImage.h"
#include "platform/layers/Autoresizing.h"
#include "platform/layers/animation/CAValue.h"

namespace orvane {

class CAAnimation;
class CALayer;
class Compositor;

enum class CACorner { minXMinY = 1, maxXMinY = 2, minXMaxY = 4, maxXMaxY = 8 };
using CACornerMask = OptionSet<CACorner>;

class CALayerDelegate {
public:
    /// Draws the layer's picture, which is kept until the layer needs display again.
    virtual void drawLayer(CALayer& layer, CGContext& context) = 0;

protected:
    ~CALayerDelegate() = default;
};

/// The view that a layer stands for.
class CALayerOwner {
public:
    virtual void layerNeedsUpdate() = 0;
    virtual void paintLayerContent(CGContext& context) = 0;
    /// False once it is known that `paintLayerContent` paints nothing.
    virtual bool mayPaintLayerContent() const { return true; }

protected:
    ~CALayerOwner() = default;
};

/// A rectangle with a look, sublayers and animations. Everything in a window is drawn by a tree of layers.
///
/// From the bottom up a layer paints its shadow, background, content, sublayers and border. Once it has been on show,
/// a change to an animatable property animates by itself; a view's own layer does so only where the animation context
/// allows implicit animation. The accessors give the model, that is the final values.
class CALayer : public Object {
public:
    CALayer();
    ~CALayer() override;

    // Geometry

    /// In the superlayer's coordinates, with the transform applied.
    CGRect frame() const;
    /// Sets the size and position as if there were no transform.
    virtual void setFrame(const CGRect& frame);
    const CGRect& bounds() const { return look_.bounds; }
    void setBounds(const CGRect& bounds);
    CGPoint position() const { return look_.position; }
    void setPosition(CGPoint position);
    /// The point of the bounds, from 0 to 1, that stands at `position` and that the transform works around.
    CGPoint anchorPoint() const { return look_.anchorPoint; }
    void setAnchorPoint(CGPoint point);
    const CGAffineTransform& transform() const { return look_.transform; }
    void setTransform(const CGAffineTransform& transform);
    /// Whether y runs down inside the layer. Until it is set, as in the superlayer.
    bool isFlipped() const;
    void setFlipped(bool flipped);
    void setAutoresizingMask(AutoresizingMask mask) { autoresizingMask_ = mask; }

    CGAffineTransform transformToSuperlayer() const;
    /// From the coordinates of another layer of the tree.
    CGPoint convertFrom(CGPoint point, const CALayer& layer) const;
    /// The frontmost visible layer at a point of the superlayer.
    CALayer* hitTest(CGPoint point);

    // Tree

    CALayer* superlayer() const { return superlayer_; }
    const std::vector<Ref<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(Ref<CALayer> layer);
    void insertSublayer(Ref<CALayer> layer, std::size_t index);
    void removeFromSuperlayer();
    /// A tree of layers, placed like a sublayer, whose alpha says how much of this layer shows.
    CALayer* mask() const { return mask_.get(); }
    void setMask(Ref<CALayer> mask);

    // Look

    bool isHidden() const { return look_.isHidden; }
    void setHidden(bool hidden);
    CGFloat opacity() const { return look_.opacity; }
    void setOpacity(CGFloat opacity);
    bool masksToBounds() const { return look_.masksToBounds; }
    void setMasksToBounds(bool masks);
    const CGColor& backgroundColor() const { return look_.backgroundColor; }
    void setBackgroundColor(const CGColor& color);
    CGFloat cornerRadius() const { return look_.cornerRadius; }
    void setCornerRadius(CGFloat radius);
    /// The corners that are rounded: at first all.
    CACornerMask maskedCorners() const { return look_.maskedCorners; }
    void setMaskedCorners(CACornerMask corners);
    /// The border lies inside the bounds.
    CGFloat borderWidth() const { return look_.borderWidth; }
    void setBorderWidth(CGFloat width);
    const CGColor& borderColor() const { return look_.borderColor; }
    void setBorderColor(const CGColor& color);
    /// The shadow is cast by the background or, where that is clear, by all that the layer shows.
    CGFloat shadowOpacity() const { return look_.shadowOpacity; }
    void setShadowOpacity(CGFloat opacity);
    const CGColor& shadowColor() const { return look_.shadowColor; }
    void setShadowColor(const CGColor& color);
    /// A negative height is down the screen, whether the layer is flipped or not.
    CGSize shadowOffset() const { return look_.shadowOffset; }
    void setShadowOffset(CGSize offset);
    CGFloat shadowRadius() const { return look_.shadowRadius; }
    void setShadowRadius(CGFloat radius);

    // Content

    void setContents(Ref<NSImage> image);
    void setDelegate(Weak<CALayerDelegate> delegate);
    /// Has `display` run before the next frame. A new size, scale or appearance does the same.
    void setNeedsDisplay();
    /// Has `layoutSublayers` run before the next frame. A new size or sublayer does the same.
    void setNeedsLayout();
    void layoutIfNeeded();
    /// For `NSView`.
    void setOwner(CALayerOwner* owner);

    // Animation

    /// Replaces the animation that has the same key. Animations without a key run side by side.
    void add(const CAAnimation& animation, std::string_view key = {});
    const CAAnimation* animationForKey(std::string_view key) const;
    std::size_t animationCount() const;
    void removeAnimation(std::string_view key);
    void removeAllAnimations();
    /// A detached copy with the values on show at this moment.
    Ref<CALayer> presentation() const;

    /// A key path is the name of an animatable property, or one of "position.x", "position.y", "bounds.size",
    /// "transform.scale" (also ".x", ".y", ".xy"), "transform.rotation" (also ".z") and "transform.translation.x",
    /// ".y".
    std::optional<CAValue> valueForKeyPath(std::string_view keyPath) const;
    /// Does nothing for an unknown key path or a value of the wrong kind. Never animates.
    void setValueForKeyPath(std::string_view keyPath, const CAValue& value);

protected:
    virtual void layoutSublayers() {}
    /// Brings the content up to date. By default the owner and the delegate do.
    virtual void display();

    // What a new kind of layer overrides.

    using Property = std::variant<std::monostate, CGFloat*, CGPoint*, CGSize*, CGRect*, CGColor*, CGAffineTransform*,
                                  CGPath*, std::vector<CGFloat>*, std::vector<CGColor>*>;

    virtual Property property(std::string_view keyPath);
    /// A new layer of the same kind with that kind's own properties.
    virtual Ref<CALayer> copyForPresentation() const;
    /// Paints over the background. While animations run it is called on a presentation copy.
    virtual void paintContent(CGContext& context) const;
    /// What `paintContent` may cover beyond the bounds.
    virtual CGRect contentExtent() const { return {}; }
    /// Brings what the layer shows by itself, such as particles, up to `now`, just before a frame while the layer is on
    /// show. Returns whether it goes on changing, and so needs more frames.
    virtual bool advanceTo(TimeInterval now) {
        (void)now;
        return false;
    }

    /// The bounds with their corners rounded.
    CGPath outline(const CGRect& rect, CGFloat inset = 0) const;
    /// Stores a property, animates it when it has a key path, and has the layer repainted.
    template <class T>
    void change(T& stored, const T& value, std::string_view keyPath = {}) {
        if (stored == value)
            return;
        animateChange(keyPath);
        stored = value;
        invalidate();
    }
    void invalidate();
    /// Pixels a point of the window that the layer is in.
    CGFloat contentsScale() const;

private:
    friend class Compositor;
    friend class LayerPainter;
    struct RunningAnimation;

    struct Look {
        CGRect bounds;
        CGPoint position;
        CGPoint anchorPoint{0.5, 0.5};
        CGAffineTransform transform;
        std::optional<bool> isFlipped;
        bool isHidden = false;
        bool masksToBounds = false;
        CGFloat opacity = 1;
        CGColor backgroundColor;
        CGFloat cornerRadius = 0;
        CACornerMask maskedCorners{CACorner::minXMinY, CACorner::maxXMinY, CACorner::minXMaxY, CACorner::maxXMaxY};
        CGFloat borderWidth = 0;
        CGColor borderColor = CGColor::black();
        CGFloat shadowOpacity = 0;
        CGColor shadowColor = CGColor::black();
        CGSize shadowOffset{0, -3};
        CGFloat shadowRadius = 3;
        Ref<NSImage> contents;
    };

    /// What the compositor remembers from the last frame.
    struct Composition {
        /// The presentation copy, while there are animations.
        Ref<CALayer> presentation;
        CGAffineTransform toSuperlayer;
        /// All that the layer and its sublayers paint, without and with the shadow, and the latter in the superlayer.
        CGRect body, extent, placedExtent;
        /// Where sublayers that have left were.
        CGRect vacated;
        std::shared_ptr<struct BoxShadow> shadow;
        std::uint64_t appearanceGeneration = 0;
        /// Grows with every change to the layer or to any layer under it.
        std::uint64_t subtreeVersion = 0;
        bool isDirty = true;
        /// The bounds have moved and nothing else about the layer has changed.
        bool isScrolled = false;
        bool hasDirtyDescendant = false;
        bool wasShown = false;
    };

    CGAffineTransform transformToSuperlayer(const Look& look) const;
    void didAttach(CALayer& superlayer);
    void willDetach();
    void markPathToRoot();
    Compositor* compositor() const;
    void animateChange(std::string_view keyPath);
    void finish(const RunningAnimation* running);
    const RunningAnimation* runningAnimation(std::string_view key) const;
    bool hasUnfinishedAnimation() const;

    Look look_;
    AutoresizingMask autoresizingMask_;
    CALayer* superlayer_ = nullptr;
    std::vector<Ref<CALayer>> sublayers_;
    Ref<CALayer> mask_;
    CALayerOwner* owner_ = nullptr;
    Weak<CALayerDelegate> delegate_;
    CGImage delegateDrawing_;
    bool needsDisplay_ = true;
    bool needsLayout_ = true;
    std::vector<std::unique_ptr<RunningAnimation>> animations_;
    Composition composition_;
    /// Set on the root of a tree that is on show.
    Compositor* compositor_ = nullptr;
};

} // namespace orvane
