#pragma once

#include "platform/layers/CALayer.h"

namespace orvane {

/// Paints layers as the compositor last placed them. Throughout, `shown` is the layer or its presentation copy.
class LayerPainter {
public:
    explicit LayerPainter(CGContext& context);

    /// Paints a layer and its sublayers into a context that has the superlayer's coordinates.
    void paint(CALayer& layer);
    /// What lies inside a layer's bounds.
    static CGImage snapshot(CALayer& layer);

    static CGRect ownExtent(const CALayer& layer, const CALayer& shown);
    static CGRect withShadow(const CALayer& shown, const CGRect& body);
    static bool castsShadowOfContent(const CALayer& shown);

private:
    void paintTransition(CALayer& layer, const CALayer& shown, const CALayer::RunningAnimation& running);
    /// The look of a layer in a transition while it and all under it stay still, drawn once.
    static const CGImage* currentLookIfStill(CALayer& layer, const CALayer::RunningAnimation& running);
    void paintWithEffects(CALayer& layer, const CALayer& shown);
    void paintShadow(CALayer& layer, const CALayer& shown);
    void paintBody(CALayer& layer, const CALayer& shown);
    void paintInterior(CALayer& layer, const CALayer& shown);
    /// Keeps of the current transparency layer only what `paintMask` covers.
    void keepOnly(const CGRect& area, const std::function<void()>& paintMask);

    CGContext& context_;
};

} // namespace orvane
