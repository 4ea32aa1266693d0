#pragma once

#include "platform/core/runloop/NSTimer.h"
#include "platform/layers/CALayer.h"

namespace orvane {

/// Shows a layer tree: it brings the layers up to date, works out which areas changed, and paints.
///
/// Rectangles are in the space that the root layer is placed in, y up.
class Compositor {
public:
    /// `needsFrame` asks the owner to call `update` soon. While nothing changes or moves it is not called.
    Compositor(Ref<CALayer> root, std::function<void()> needsFrame);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    /// Pixels a point.
    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale);

    /// What a frame changes on screen. The moves come first, in order: the pixels painted in `area` go `by` further and
    /// stay inside it. The damage is then repainted.
    struct Move {
        CGRect area;
        CGPoint by;
        bool operator==(const Move&) const = default;
    };
    struct Changes {
        std::vector<Move> moves;
        std::vector<CGRect> damage;
    };

    /// Lays out and displays the layers that need it, samples the animations, and returns what changed.
    Changes update();
    /// Paints the tree as of the last `update`, as far as it lies in the context's clip.
    void paint(CGContext& context) const;

private:
    friend class CALayer;

    void requestFrame();
    void redisplayEverything();
    static void markForDisplay(CALayer& layer);
    bool display(CALayer& layer);
    /// Returns whether anything in the layer still moves. `clip` is empty where damage is already accounted for.
    bool place(CALayer& layer, const CGAffineTransform& superlayerToRoot, const CGRect& clip);
    void addDamage(const CGRect& rect);
    /// Paints no more than its background, border and shadow, and the view's drawing, if any.
    static bool isPlain(const CALayer& layer);
    /// Whether the pixels of a scrolled layer can be moved as they are, and then what else to repaint for that.
    bool moveScrolled(CALayer& layer, const CGAffineTransform& formerToRoot, const CGAffineTransform& toRoot,
                      const CGRect& clip);
    /// Damages what `layer` and its sublayers painted inside `area` as placed before this frame, and where the move
    /// takes those pixels.
    void damageCover(CALayer& layer, const CGAffineTransform& superlayerToRoot, const CGRect& area, CGPoint move);

    Ref<CALayer> root_;
    std::function<void()> needsFrame_;
    CGFloat scale_ = 1;
    bool isUpdating_ = false;
    std::vector<CGRect> damage_;
    std::vector<Move> moves_;
    /// The layers above the one being placed, each with its transform to the root.
    std::vector<std::pair<CALayer*, CGAffineTransform>> path_;
    Ref<NSTimer> frameTimer_;
    Subscription appearanceChanges_;
};

} // namespace orvane
