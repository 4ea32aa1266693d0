#pragma once

#include "platform/layers/CALayer.h"

namespace orvane {

/// One kind of particle that an emitter layer gives off. The layer reads its cells as it emits, so a change shows in
/// the particles born after it.
class CAEmitterCell final : public Object {
public:
    /// Particles a second, before the layer's own multiplier.
    CGFloat birthRate() const { return birthRate_; }
    void setBirthRate(CGFloat rate) { birthRate_ = rate; }
    /// Seconds that a particle lives.
    CGFloat lifetime() const { return lifetime_; }
    void setLifetime(CGFloat seconds) { lifetime_ = seconds; }
    /// Points a second.
    CGFloat velocity() const { return velocity_; }
    void setVelocity(CGFloat velocity) { velocity_ = velocity; }
    /// The direction of flight, in radians from the x axis, anticlockwise while y runs up.
    CGFloat emissionLongitude() const { return emissionLongitude_; }
    void setEmissionLongitude(CGFloat radians) { emissionLongitude_ = radians; }
    /// How far a particle's direction may turn from the longitude, either way: π lets particles fly anywhere.
    CGFloat emissionRange() const { return emissionRange_; }
    void setEmissionRange(CGFloat radians) { emissionRange_ = radians; }
    /// A particle is its contents at their own size times this.
    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale) { scale_ = scale; }
    /// How fast a particle's alpha changes, a second.
    CGFloat alphaSpeed() const { return alphaSpeed_; }
    void setAlphaSpeed(CGFloat speed) { alphaSpeed_ = speed; }
    /// How far a particle's alpha at birth may lie from the colour's, either way.
    CGFloat alphaRange() const { return alphaRange_; }
    void setAlphaRange(CGFloat range) { alphaRange_ = range; }
    /// Multiplies the contents. White at first.
    const CGColor& color() const { return color_; }
    void setColor(const CGColor& color) { color_ = color; }
    /// The picture of one particle. Without one, no particle of this kind is born.
    NSImage* contents() const { return contents_.get(); }
    void setContents(Ref<NSImage> image) { contents_ = std::move(image); }

private:
    CGFloat birthRate_ = 0;
    CGFloat lifetime_ = 0;
    CGFloat velocity_ = 0;
    CGFloat emissionLongitude_ = 0;
    CGFloat emissionRange_ = 0;
    CGFloat scale_ = 1;
    CGFloat alphaSpeed_ = 0;
    CGFloat alphaRange_ = 0;
    CGColor color_ = CGColor::white();
    Ref<NSImage> contents_;
};

/// Where an emitter layer's particles are born: at its position, or anywhere inside a circle around it whose diameter
/// is the emitter size's width.
enum class CAEmitterLayerShape { point, circle };

/// A layer that gives off particles, which fly in straight lines, fade and die, in the layer's own coordinates: moving
/// the emitter leaves those already born where they are. Particles are drawn over the layer's background and may fly
/// beyond its bounds.
///
/// The layer asks for frames for as long as it emits or has particles alive, and only while it is on show. Back on show
/// after a long absence, it starts afresh. The picture is flat: depth and z position are kept, not drawn.
class CAEmitterLayer final : public CALayer {
public:
    void setEmitterCells(std::vector<Ref<CAEmitterCell>> cells);
    /// Not animated: a new position shows at once.
    void setEmitterPosition(CGPoint position) { emitter_.position = position; }
    void setEmitterSize(CGSize size) { emitter_.size = size; }
    void setEmitterShape(CAEmitterLayerShape shape) { emitter_.shape = shape; }
    void setEmitterZPosition(CGFloat position) { emitter_.zPosition = position; }
    void setEmitterDepth(CGFloat depth) { emitter_.depth = depth; }
    /// Multiplies every cell's birth rate. 1 at first.
    void setBirthRate(CGFloat rate) { emitter_.birthRate = rate; }

    /// The particles alive at the last frame.
    std::size_t particleCount() const { return particles_.size(); }

protected:
    bool advanceTo(TimeInterval now) override;
    Ref<CALayer> copyForPresentation() const override;
    void paintContent(CGContext& context) const override;
    CGRect contentExtent() const override { return extent_; }

private:
    struct Emitter {
        CGPoint position;
        CGSize size;
        CAEmitterLayerShape shape = CAEmitterLayerShape::point;
        CGFloat zPosition = 0;
        CGFloat depth = 0;
        CGFloat birthRate = 1;
    };

    /// What a cell's particles look like: its contents tinted by its colour, without the colour's alpha.
    struct Sprite {
        Ref<NSImage> contents;
        NSColor::Components color;
        CGFloat scale = 0;
        CGImage image;
    };

    struct Particle {
        std::shared_ptr<const Sprite> sprite;
        CGPoint origin;
        CGPoint velocity;
        CGSize size;
        TimeInterval birth = 0;
        TimeInterval death = 0;
        CGFloat alpha = 0;
        CGFloat alphaSpeed = 0;

        CGPoint positionAt(TimeInterval time) const;
        CGFloat alphaAt(TimeInterval time) const;
    };

    void emit(const CAEmitterCell& cell, std::size_t index, TimeInterval from, TimeInterval to);
    std::shared_ptr<const Sprite> sprite(const CAEmitterCell& cell, std::size_t index);

    Emitter emitter_;
    std::vector<Ref<CAEmitterCell>> cells_;
    /// Each cell's look, and its share of a particle that is not born yet.
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    std::vector<double> carries_;
    std::vector<Particle> particles_;
    std::optional<TimeInterval> now_;
    CGRect extent_;
};

} // namespace orvane
