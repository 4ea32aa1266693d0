#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "platform/core/runloop/NSTimer.h"
#include "platform/layers/CAEmitterLayer.h"
#include "platform/views/NSView.h"

namespace orvane {

/// The looks of the lens animation: which picture lies over which, and where the lens wanders.
enum class LensKind { advanced = 0, deep = 1, definitions = 2, drive = 3, performance = 4, targeted = 5 };

/// A scan picture of 264 by 200 points in two layers, with a magnifying lens that wanders over it. Inside the lens the
/// picture on top is cut away and the one below shows through, and a faint cloud of particles follows the lens.
///
/// The lens is pulled on a spring towards a point that glides to a new place in the look's frame every 3 seconds, in
/// steps of a thirtieth of a second. Until it is started, the picture on top shows whole and the lens not at all.
///
/// - Shows: the two pictures, the lens and its particles.
/// - States: still, or wandering once started.
/// - Keys: none.
/// - Accessibility: none of its own; it is decoration.
/// - Reports: none.
/// - Owner: the progress block of the second brand's scanning screen.
class LensAnimationView : public NSView, public CALayerDelegate {
public:
    explicit LensAnimationView(const CGRect& frame = {});
    ~LensAnimationView() override;

    /// Sets the pictures and the size. While running, the lens stays where it is and heads for the new frame from its
    /// next target on.
    void setLensKind(LensKind kind);
    /// Does nothing while running. The lens starts from the middle of the look's frame.
    void startLensAnimation();
    /// Hides the lens and its particles, and closes the hole in the picture.
    void stopLensAnimation();
    bool isRunning() const { return running_; }

    /// The timers' two steps: a new target, and one frame of the spring.
    void generateGravityTarget();
    void tick();

    /// Where the lens is, in the view's coordinates.
    CGPoint lensPosition() const;
    /// Where the lens is being pulled to now.
    CGPoint lensGravityTarget() const { return lensGravityTarget_; }

    void drawLayer(CALayer& layer, CGContext& context) override;

private:
    void setupLayers();
    void setupEmitter();
    void configureLens(const BRXVectorImage& overlay, const BRXVectorImage& base, const CGRect& movementFrame);
    void placeLens(CGPoint position);

    Ref<NSImage> lensMask_;
    /// With its origin at the top left of the picture.
    CGRect movementFrame_;
    CGFloat lensSpeedLimit_ = 60;
    Ref<CALayer> overlayLayer_ = make<CALayer>();
    Ref<CALayer> baseLayer_ = make<CALayer>();
    /// Opaque but for a hole in the shape of the lens.
    Ref<CALayer> overlayMaskLayer_ = make<CALayer>();
    Ref<CALayer> baseMaskLayer_ = make<CALayer>();
    Ref<CALayer> lensBaseLayer_ = make<CALayer>();
    Ref<CAEmitterLayer> lensParticleLayer_ = make<CAEmitterLayer>();
    Ref<CALayer> lensIconLayer_ = make<CALayer>();
    Ref<CAEmitterCell> cell_ = make<CAEmitterCell>();
    bool running_ = false;
    CGPoint lensGravityTarget_;
    CGPoint lensGravityStart_;
    CGPoint lensGravityCenter_;
    Ref<NSTimer> gravityTimer_;
    Ref<NSTimer> animationTimer_;
    CGPoint lensVelocity_;
    NSLayoutConstraints sizeConstraints_;
};

} // namespace orvane
