/*
 * Runs a particle system in time steps and paints it. advanceTo removes the dead, lets emit add
 * the births since the last step, and measures extent_; paintContent then draws the particles as
 * they stand at now_. Particles keep their state at birth, and position and opacity are worked out
 * from their age, so uneven steps add no error. sprites_ and carries_ have one entry for each
 * cell, in the same order.
 */
#include "platform/layers/CAEmitterLayer.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {
namespace {

/// After a longer pause, such as a time hidden, the particles of before are gone and emitting starts afresh.
constexpr TimeInterval longestPause = 1;
/// However high the birth rates, no more particles than this are alive at once.
constexpr std::size_t particleLimit = 10'000;

} // namespace

CGPoint CAEmitterLayer::Particle::positionAt(TimeInterval time) const {
    const auto age = static_cast<CGFloat>(time - birth);
    return {origin.x + velocity.x * age, origin.y + velocity.y * age};
}

CGFloat CAEmitterLayer::Particle::alphaAt(TimeInterval time) const {
    // The random range can start a particle outside 0 to 1, and the speed can carry it there
    // later, so the limit applies to the result and not to the start.
    return std::clamp(alpha + alphaSpeed * static_cast<CGFloat>(time - birth), CGFloat(0), CGFloat(1));
}

void CAEmitterLayer::setEmitterCells(std::vector<Ref<CAEmitterCell>> cells) {
    cells_ = std::move(cells);
    // Both must be resized with the cells, since emit finds them by the cell's index. Living
    // particles stay, as each shares ownership of its sprite.
    sprites_.assign(cells_.size(), nullptr);
    carries_.assign(cells_.size(), 0);
    invalidate();
}

bool CAEmitterLayer::advanceTo(TimeInterval now) {
    // The first step, a step back in time and a long pause all start from now, so the step has no
    // length and brings no births.
    if (!now_ || now < *now_ || now - *now_ > longestPause) {
        particles_.clear();
        std::ranges::fill(carries_, 0);
        now_ = now;
    }
    const TimeInterval from = std::exchange(*now_, now);
    // Done before emitting, so that the dead leave room under the limit for new particles.
    std::erase_if(particles_, [now](const Particle& particle) { return particle.death <= now; });

    bool emits = false;
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        const auto& cell = *cells_[index];
        const CGFloat rate = cell.birthRate() * emitter_.birthRate;
        // Written as negated comparisons so that values that are not numbers are skipped too.
        if (!cell.contents() || !(cell.lifetime() > 0) || !(rate > 0) || !std::isfinite(rate))
            continue;
        // Set even when no birth falls in this step. A slow cell would otherwise let the result
        // turn false before its next particle is due.
        emits = true;
        emit(cell, index, from, now);
    }

    extent_ = {};
    for (const auto& particle : particles_) {
        const CGPoint center = particle.positionAt(now);
        const CGRect rect{center.x - particle.size.width / 2, center.y - particle.size.height / 2, particle.size.width,
                          particle.size.height};
        extent_ = extent_.isEmpty() ? rect : extent_.union_(rect);
    }
    return emits || !particles_.empty();
}

void CAEmitterLayer::emit(const CAEmitterCell& cell, std::size_t index, TimeInterval from, TimeInterval to) {
    const double rate = cell.birthRate() * emitter_.birthRate;
    const double carried = carries_[index];
    // At a rate of 10 and steps of 0.25, the first step has 2.5 due: two births, at 0.1 and 0.2,
    // and 0.5 carried. The next has 3 due, at 0.3, 0.4 and 0.5.
    const double due = carried + rate * (to - from);
    const double whole = std::floor(due);
    // Counts all whole births, including those the limit refuses, so they are dropped and do not
    // burst out once there is room.
    carries_[index] = due - whole;
    const auto room = particleLimit - std::min(particleLimit, particles_.size());
    // The smaller value is chosen before the conversion, since a huge double might not fit an
    // integer.
    const auto count = static_cast<std::size_t>(std::min(whole, static_cast<double>(room)));
    const auto look = sprite(cell, index);

    for (std::size_t birth = 0; birth < count; ++birth) {
        Particle particle{.sprite = look};
        // Births come evenly: each when the running total of due particles reaches a whole number.
        particle.birth = from + (static_cast<double>(birth) + 1 - carried) / rate;
        particle.death = particle.birth + cell.lifetime();
        // A life shorter than the step can be over before it would be shown.
        if (particle.death <= to)
            continue;

        particle.origin = emitter_.position;
        if (emitter_.shape == CAEmitterLayerShape::circle) {
            // The root spreads the births evenly over the area: a quarter of the disc lies within
            // half its radius, and 0.25 gives just that half. Only the width counts, as the
            // diameter.
            const CGFloat distance = emitter_.size.width / 2 * std::sqrt(static_cast<CGFloat>(Random::unit()));
            const CGFloat angle = 2 * std::numbers::pi_v<CGFloat> * static_cast<CGFloat>(Random::unit());
            particle.origin = {particle.origin.x + distance * std::cos(angle),
                               particle.origin.y + distance * std::sin(angle)};
        }
        // The range reaches to both sides of the longitude, so the whole spread is twice as wide.
        const CGFloat direction =
            cell.emissionLongitude() + cell.emissionRange() * (2 * static_cast<CGFloat>(Random::unit()) - 1);
        particle.velocity = {cell.velocity() * std::cos(direction), cell.velocity() * std::sin(direction)};
        const CGSize size = cell.contents()->size();
        particle.size = {size.width * cell.scale(), size.height * cell.scale()};
        particle.alpha =
            cell.color().alphaComponent() + cell.alphaRange() * (2 * static_cast<CGFloat>(Random::unit()) - 1);
        particle.alphaSpeed = cell.alphaSpeed();
        particles_.push_back(std::move(particle));
    }
}

std::shared_ptr<const CAEmitterLayer::Sprite> CAEmitterLayer::sprite(const CAEmitterCell& cell, std::size_t index) {
    auto color = cell.color().resolved();
    // Opacity differs from particle to particle and is applied when painting, so the sprite is
    // tinted with the opaque colour and a change of alpha does not remake it.
    color.alpha = 1;
    // Cells that enlarge their picture get a sprite with more pixels, while a smaller scale does
    // not lower the resolution.
    const CGFloat scale = contentsScale() * std::max(cell.scale(), CGFloat(1));
    auto& kept = sprites_[index];
    // The sprite holds a reference to its picture, so another picture cannot turn up at the same
    // address and pass for it.
    if (kept && kept->contents.get() == cell.contents() && kept->color == color && kept->scale == scale)
        return kept;

    const Ref<NSImage> contents = cell.contents();
    const CGRect rect{{}, contents->size()};
    auto image = CGContext::render(rect.size, scale, [&](CGContext& context) {
        contents->draw(context, rect);
        // Multiplying tints the picture but also fills its transparent parts with the colour.
        // Drawing the picture again with destinationIn cuts the result back to its shape.
        context.setBlendMode(CGBlendMode::multiply);
        context.setFillColor(NSColor(color));
        context.fill(rect);
        contents->draw(context, rect, CGBlendMode::destinationIn);
    });
    kept = std::make_shared<const Sprite>(Sprite{contents, color, scale, std::move(image)});
    return kept;
}

// The copy gets what painting reads, but not sprites_ and carries_, so it is for painting and not
// for advancing.
Ref<CALayer> CAEmitterLayer::copyForPresentation() const {
    const auto copy = make<CAEmitterLayer>();
    copy->emitter_ = emitter_;
    copy->cells_ = cells_;
    copy->particles_ = particles_;
    copy->now_ = now_;
    copy->extent_ = extent_;
    return copy;
}

void CAEmitterLayer::paintContent(CGContext& context) const {
    if (!now_)
        return;
    // Each particle's opacity is multiplied with the one found here, which is put back at the end
    // for whatever is painted next.
    const CGFloat alpha = context.alpha();
    for (const auto& particle : particles_) {
        const CGFloat shown = particle.alphaAt(*now_);
        if (!(shown > 0))
            continue;
        const CGPoint center = particle.positionAt(*now_);
        context.setAlpha(alpha * shown);
        context.draw(particle.sprite->image, {center.x - particle.size.width / 2, center.y - particle.size.height / 2,
                                              particle.size.width, particle.size.height});
    }
    context.setAlpha(alpha);
}

} // namespace orvane
