/*
 * Moves a lens over a picture by keeping two masks in step: one cuts a hole in the overlay, the
 * other limits the base picture to the same spot. Choosing a kind loads the pictures, the lens
 * mask and the movement frame, and has to come before starting. Once started, a slow timer picks
 * random targets and a fast one glides a centre towards the target, pulls the lens after that
 * centre and redraws the hole. The lens's position is kept in its layer, not in a field, and
 * stopping hides the lens and closes the hole.
 */
#include "Orvane/scanning/animations/LensAnimationView.h"

#include "Orvane/artwork/ScanDrawings.h"
#include "Orvane/artwork/ScanImages.h"
#include "Orvane/foundation/ThisBundle.h"
#include "host/BrenvaUIKit/images/BRXResourceManager.h"
#include "host/BrenvaUIKit/images/BRXVectorImageManager.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/LayerAutosizing.h"
#include "platform/core/Random.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {

namespace {

/// The pictures of a look, and where the lens wanders over them.
struct Look {
    BRXVectorImage overlay;
    BRXVectorImage base;
    // Counted from the top left of the picture, so its y has to be turned over before it is used
    // for targets.
    CGRect movementFrame;
};

// In points. It fixes the size of the view and is also the height against which targets are turned
// over, so the movement frames have to fit inside it.
constexpr CGSize pictureSize{264, 200};
/// Where the lens picture stands from the point that the spring moves.
constexpr CGPoint lensIconOffset{5, -5};
// Three seconds are 90 frames and a glide takes 30, so the centre rests on its target for about
// two seconds while the lens goes on swinging about it.
constexpr TimeInterval gravityInterval = 3.0;
constexpr TimeInterval frameInterval = 1.0 / 30;
/// The spring runs slower than the frames.
constexpr double simulationSpeed = 0.75;
/// The centre takes this many frames to glide to a new target.
constexpr double glideFrames = 30;

/// One of the overlays that only this animation uses, in the accent colour.
BRXVectorImage accentOverlay(std::string name, VectorDrawing drawing) {
    return {std::move(name),
            static_cast<int>(pictureSize.width),
            static_cast<int>(pictureSize.height),
            {brx::accent()},
            std::move(drawing)};
}

Look look(LensKind kind) {
    constexpr CGRect laptopFrame{65, 50, 134, 70};
    switch (kind) {
    case LensKind::advanced: return {vectorImages::laptopOverlay(), vectorImages::advancedBase(), laptopFrame};
    case LensKind::deep: return {vectorImages::laptopOverlay(), vectorImages::deepBase(), laptopFrame};
    case LensKind::definitions:
        return {accentOverlay("definitionsOverlay", drawings::definitionsOverlay()),
                vectorImages::definitionsBase(),
                {92, 54, 82, 86}};
    case LensKind::drive:
        return {accentOverlay("driveOverlay", drawings::driveOverlay()), vectorImages::driveBase(), {46, 54, 125, 95}};
    case LensKind::performance: return {vectorImages::laptopOverlay(), vectorImages::performanceBase(), laptopFrame};
    case LensKind::targeted:
        return {accentOverlay("targetedOverlay", drawings::targetedOverlay()),
                vectorImages::targetedBase(),
                {65, 75, 135, 75}};
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    fatalError("Unknown lens kind");
}

/// The next step of the gliding centre on one axis: a thirtieth of the way, and no further than the target.
CGFloat glide(CGFloat start, CGFloat center, CGFloat target) {
    // The step is a share of the whole way, not of what is left, so the glide has an even speed.
    // From 0 to 90 it is 3 a frame; a centre at 88 has only 2 left and lands on 90 exactly, where
    // it then stays.
    const CGFloat step = (target - start) / glideFrames;
    return center + (std::abs(step) > std::abs(target - center) ? target - center : step);
}

} // namespace

LensAnimationView::LensAnimationView(const CGRect& frame) : NSView(frame) {
    setupLayers();
}

LensAnimationView::~LensAnimationView() {
    stopLensAnimation();
}

void LensAnimationView::setupLayers() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // The view draws this mask itself in drawLayer. The layer gets the view as a weak reference,
    // since the view owns the layer.
    overlayMaskLayer_->setDelegate(Weak<CALayerDelegate>(this));
    layer()->setMasksToBounds(false);

    overlayLayer_->setMasksToBounds(false);
    overlayLayer_->setAnchorPoint({0, 0});
    baseLayer_->setAnchorPoint({0, 0});
    for (const auto& sized :
         {overlayLayer_, baseLayer_, overlayMaskLayer_, Ref<CALayer>(lensParticleLayer_), lensIconLayer_})
        setAutosizable(*sized);
    for (const auto& filling : {overlayLayer_, baseLayer_, Ref<CALayer>(lensParticleLayer_)})
        filling->setFrame(bounds());
    overlayMaskLayer_->setFrame(bounds());

    // Later sublayers lie in front: the base picture covers the overlay wherever its mask lets it
    // show, and the lens and the particles come above both.
    for (const auto& sublayer : {overlayLayer_, baseLayer_, lensBaseLayer_, Ref<CALayer>(lensParticleLayer_)})
        layer()->addSublayer(sublayer);
    // The icon hangs on the lens layer, so moving that one layer carries the icon along at its
    // fixed offset.
    lensBaseLayer_->addSublayer(lensIconLayer_);
    overlayLayer_->setMask(overlayMaskLayer_);
    baseLayer_->setMask(baseMaskLayer_);

    setupEmitter();
    overlayMaskLayer_->setNeedsDisplay();
    for (const auto& hidden : {baseMaskLayer_, lensBaseLayer_, Ref<CALayer>(lensParticleLayer_)})
        hidden->setHidden(true);
}

void LensAnimationView::setupEmitter() {
    cell_->setBirthRate(10);
    cell_->setLifetime(1);
    cell_->setVelocity(50);
    cell_->setEmissionLongitude(0);
    cell_->setEmissionRange(std::numbers::pi);
    cell_->setScale(4);
    // Opacity falls by 1 a second, so a particle that starts at the 0.4 of its colour has faded
    // after 0.4 s, well within its lifetime of one second.
    cell_->setAlphaSpeed(-1);
    cell_->setAlphaRange(0.8);
    // A white point takes on the cell's colour unchanged, because the colour is multiplied into
    // the contents. The scale of 4 makes it a square of about 4 points.
    cell_->setContents(make<NSImage>(CGSize{1, 1}, [](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::rect(rect), NSColor::white());
    }));

    lensParticleLayer_->setEmitterShape(CAEmitterLayerShape::circle);
    lensParticleLayer_->setEmitterPosition({0, 0});
    lensParticleLayer_->setEmitterSize({0, 0});
    lensParticleLayer_->setEmitterZPosition(0);
    lensParticleLayer_->setEmitterDepth(500);
    // Multiplies the birth rate of the cell: 8 times 10 gives about 80 particles a second.
    lensParticleLayer_->setBirthRate(8);
    lensParticleLayer_->setMasksToBounds(false);
    lensParticleLayer_->setEmitterCells({cell_});
}

void LensAnimationView::setLensKind(LensKind kind) {
    const auto [overlay, base, movementFrame] = look(kind);
    configureLens(overlay, base, movementFrame);
}

void LensAnimationView::configureLens(const BRXVectorImage& overlay, const BRXVectorImage& base,
                                      const CGRect& movementFrame) {
    auto& images = BRXVectorImageManager::shared();
    lensMask_ = BRXResourceManager::sharedManager().image("lens_mask", ThisBundle());
    // The mask's size and shape are needed below and in drawLayer, so there is no going on without
    // it.
    if (!lensMask_)
        fatalError("The bundle has no lens_mask picture");
    movementFrame_ = movementFrame;

    overlayLayer_->setContents(images.image(overlay));
    baseLayer_->setContents(images.image(base));
    const auto lens = images.image(vectorImages::imageLens());
    lensIconLayer_->setPosition(lensIconOffset);
    lensIconLayer_->setContents(lens);
    // The layer takes the picture's own size, as contents are stretched to the bounds by default.
    lensIconLayer_->setBounds({{}, lens->size()});
    cell_->setColor(brx::success().withAlphaComponent(0.4));

    // Every look has the same size, so the constraints are made once and a later change of kind
    // doesn't add a second pair.
    if (sizeConstraints_.empty()) {
        sizeConstraints_ = {widthAnchor() == pictureSize.width, heightAnchor() == pictureSize.height};
        NSLayoutConstraint::activate(sizeConstraints_);
    }
    baseMaskLayer_->setBounds({{}, lensMask_->size()});
    baseMaskLayer_->setContents(lensMask_);
    const CGSize maskSize = lensMask_->size();
    // For a circle the width is the radius and the height isn't used. Taking it from the mask
    // makes the cloud grow with the lens.
    lensParticleLayer_->setEmitterSize({std::min(maskSize.width, maskSize.height), 0});
}

// Moves the lens, the mask of the base picture and the emitter together. Without switching off
// implicit animations each layer would ease to its new place on its own and trail behind the
// frames.
void LensAnimationView::placeLens(CGPoint position) {
    CATransaction::withoutActions([&] {
        lensBaseLayer_->setAnchorPoint({0.5, 0.5});
        lensBaseLayer_->setPosition(position);
        baseMaskLayer_->setPosition(position);
        lensParticleLayer_->setEmitterPosition(position);
    });
}

void LensAnimationView::startLensAnimation() {
    if (running_)
        return;
    running_ = true;
    // Has to come before the start and centre are set below, because it copies the old centre,
    // which may be left from an earlier run, into the glide's start.
    generateGravityTarget();
    // The frame as it is given, without the turn that targets get.
    const CGPoint start = movementFrame_.center();
    lensGravityStart_ = start;
    lensGravityCenter_ = start;

    lensBaseLayer_->setHidden(false);
    CATransaction::withoutActions([&] {
        lensBaseLayer_->setPosition(start);
        lensParticleLayer_->setEmitterPosition(start);
        baseMaskLayer_->setPosition(start);
        baseMaskLayer_->setHidden(false);
        lensParticleLayer_->setHidden(false);
    });
    overlayMaskLayer_->setNeedsDisplay();

    // Both timers refer to the view weakly, so a running animation doesn't keep it alive; the
    // destructor stops them.
    gravityTimer_ =
        NSTimer::scheduledRepeating(gravityInterval, weakly(this, &LensAnimationView::generateGravityTarget));
    animationTimer_ = NSTimer::scheduledRepeating(frameInterval, weakly(this, &LensAnimationView::tick));
}

void LensAnimationView::generateGravityTarget() {
    // Targets live in the layer's coordinates, which count from the bottom of the picture. Its height, rather than
    // that of the bounds, also serves a lens that starts before the view has been laid out.
    const CGFloat y = pictureSize.height - movementFrame_.minY() - movementFrame_.height();
    // The new glide sets out from wherever the centre has got to, so a change of target causes no
    // jump.
    lensGravityStart_ = lensGravityCenter_;
    const double r1 = Random::next() / 4294967295.0;
    const double r2 = Random::next() / 4294967295.0;
    // In the laptop frame y is 200 - 50 - 70 = 80, so factors of 0.5 give the target (65 + 67, 80
    // + 35) = (132, 115).
    lensGravityTarget_ = {movementFrame_.minX() + movementFrame_.width() * r1, y + movementFrame_.height() * r2};
}

void LensAnimationView::tick() {
    const CGPoint start = lensGravityStart_, target = lensGravityTarget_;
    lensGravityCenter_ = {glide(start.x, lensGravityCenter_.x, target.x),
                          glide(start.y, lensGravityCenter_.y, target.y)};

    CGPoint position = lensBaseLayer_->position();
    const auto limited = [&](CGFloat speed) { return std::clamp(speed, -lensSpeedLimit_, lensSpeedLimit_); };
    // The distance to the centre is added to the velocity in each frame, so the lens gathers
    // speed, overshoots and swings back. Nothing damps it; the limit, applied to each axis by
    // itself, is what bounds the speed.
    lensVelocity_ = {limited(lensVelocity_.x + (lensGravityCenter_.x - position.x)),
                     limited(lensVelocity_.y + (lensGravityCenter_.y - position.y))};
    // At the limit of 60 the lens moves 60 / 30 * 0.75 = 1.5 points a frame along an axis.
    position.x += lensVelocity_.x * frameInterval * simulationSpeed;
    position.y += lensVelocity_.y * frameInterval * simulationSpeed;

    placeLens(position);
    overlayMaskLayer_->setNeedsDisplay(); // The hole follows the lens.
}

void LensAnimationView::stopLensAnimation() {
    // Cleared before the redraw requested at the end, because drawLayer cuts the hole only while
    // this is set.
    running_ = false;
    if (gravityTimer_)
        gravityTimer_->invalidate();
    if (animationTimer_)
        animationTimer_->invalidate();
    // The next run then starts from rest rather than with the speed of this one.
    lensVelocity_ = {0, 0};
    CATransaction::withoutActions([&] {
        for (const auto& hidden : {baseMaskLayer_, lensBaseLayer_, Ref<CALayer>(lensParticleLayer_)})
            hidden->setHidden(true);
    });
    // With the lens gone, nothing would show through the hole.
    overlayMaskLayer_->setNeedsDisplay();
}

CGPoint LensAnimationView::lensPosition() const {
    return lensBaseLayer_->position();
}

void LensAnimationView::drawLayer(CALayer& layer, CGContext& context) {
    // A view can be the delegate of its own backing layer too, so any layer but the mask is turned
    // away.
    if (&layer != overlayMaskLayer_.get())
        return;
    const CGContext::SavedState saved(context);
    context.setFillColor(NSColor::black());
    context.fill(layer.bounds());
    // Exclusive-or over solid black leaves black only where the lens mask is clear: an opaque
    // pixel becomes a hole, and one at 30 percent leaves 70 percent, which keeps soft edges soft.
    // Before a kind is set there is no mask to draw.
    if (running_ && lensMask_)
        lensMask_->draw(context, baseMaskLayer_->presentation()->frame(), CGBlendMode::xor_);
}

} // namespace orvane
