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

    /// Lays out and displays the layers that need it, samples the animations, and returns what must be repainted.
    std::vector<CGRect> update();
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

    Ref<CALayer> root_;
    std::function<void()> needsFrame_;
    CGFloat scale_ = 1;
    bool isUpdating_ = false;
    std::vector<CGRect> damage_;
    Ref<NSTimer> frameTimer_;
    Subscription appearanceChanges_;
};

} // namespace orvane
