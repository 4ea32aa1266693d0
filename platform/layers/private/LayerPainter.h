#pragma once

#include "platform/layers/CALayer.h"

#include <QRegion>

#include <unordered_map>

namespace orvane {

/// Paints layers as the compositor last placed them. Throughout, `shown` is the layer or its presentation copy.
///
/// What an opaque layer painted later covers is not painted at all: each layer is painted knowing which device pixels
/// the layers over it hide, and a layer, a background or a whole subtree that lies in them is left out.
class LayerPainter {
public:
    explicit LayerPainter(CGContext& context);

    /// Paints a layer and its sublayers into a context that has the superlayer's coordinates.
    void paint(CALayer& layer);
    /// Whether the layer paints every pixel of its bounds opaquely by itself, whatever lies in it.
    static bool isOpaque(const CALayer& layer, const CALayer& shown);
    /// What lies inside a layer's bounds.
    static CGImage snapshot(CALayer& layer);

    static CGRect ownExtent(const CALayer& layer, const CALayer& shown);
    static CGRect withShadow(const CALayer& shown, const CGRect& body);
    static bool castsShadowOfContent(const CALayer& shown);

private:
    /// A picture of a layer in a transition, where it is drawn and how strongly.
    struct Piece {
        bool isPrevious = false;
        CGPoint offset;
        CGFloat alpha = 1;
    };
    static std::vector<Piece> piecesOf(const CALayer& shown, const CALayer::RunningAnimation& running, bool isFlipped,
                                       CGFloat progress);

    void paint(CALayer& layer, const QRegion& hidden);
    /// The device pixels that the layer and its sublayers paint opaquely, as far as the clip reaches. `toDevice` is
    /// the superlayer's.
    const QRegion& opaqueArea(CALayer& layer, const CGAffineTransform& toDevice);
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
    /// What the layers over the one being painted hide.
    QRegion hidden_;
    std::unordered_map<const CALayer*, std::pair<CGAffineTransform, QRegion>> opaqueAreas_;
};

} // namespace orvane
