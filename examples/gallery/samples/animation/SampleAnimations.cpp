/*
 * Builds three animated assets, one from a bundled directory, one from ready images and one drawn
 * frame by frame. The drawing helpers share a square canvas of 128 points and one blue, whose
 * alpha gives all the shading. The signal draws through its images, whereas the radar renders on a
 * serial queue and passes each frame to a completion.
 */
#include "examples/gallery/samples/animation/SampleAnimations.h"

#include "Orvane/animation/SharedAnimatedAsset.h"
#include "platform/graphics/NSImage.h"

#include <cmath>
#include <numbers>

namespace orvane::gallery {
namespace {

constexpr CGFloat side = 128, fullTurn = 2 * std::numbers::pi;
constexpr CGPoint middle{side / 2, side / 2};

NSColor blue(CGFloat alpha = 1) {
    return {0.26, 0.52, 1, alpha};
}

CGPath circle(CGPoint center, CGFloat radius) {
    return CGPath::ellipse({center.x - radius, center.y - radius, 2 * radius, 2 * radius});
}

// Strength runs from 0 to 3, and bars above it stay faint. The arcs have radii of 19, 36 and 53
// and span 45 to 135 degrees.
void drawSignal(CGContext& context, int strength) {
    constexpr CGPoint origin{side / 2, 38};
    context.fill(circle(middle, 60), blue(0.1));
    context.fill(circle(origin, 6), blue());
    for (int bar = 1; bar <= 3; ++bar) {
        CGPath arc;
        arc.addArc(origin, 2 + 17 * bar, fullTurn / 8, fullTurn * 3 / 8, false);
        context.stroke(arc, blue(bar <= strength ? 1 : 0.22), {.width = 7, .cap = CGLineCap::round});
    }
}

void drawRadar(CGContext& context, CGFloat turns) {
    // Turns a share of a full turn into a point, clockwise from the top: 0 is straight up and 0.25
    // is to the right.
    const auto onDial = [](CGFloat at, CGFloat radius) {
        return middle + CGPoint{radius * std::sin(at * fullTurn), radius * std::cos(at * fullTurn)};
    };
    context.fill(circle(middle, 60), blue(0.1));
    for (const CGFloat radius : {20, 40, 59})
        context.stroke(circle(middle, radius), blue(0.35), {.width = 2});

    // Ever shorter wedges, one over the other, make a trail that fades.
    const CGFloat beamAngle = (0.25 - turns) * fullTurn;
    // All wedges start at the beam and reach back by 0.055 to 1.32 radians. Next to the beam all
    // 24 overlap, at the far end only one does.
    for (int wedge = 1; wedge <= 24; ++wedge) {
        CGPath trail;
        trail.move(middle);
        trail.addArc(middle, 58, beamAngle, beamAngle + wedge * 0.055, false);
        context.fill(trail, blue(0.025));
    }
    CGPath beam;
    beam.move(middle);
    beam.addLine(onDial(turns, 58));
    context.stroke(beam, blue(), {.width = 3, .cap = CGLineCap::round});
    context.fill(circle(middle, 5), blue());
    // A dot is brightest as the beam passes and then fades. With the beam at 0.5, the dot at 0.4
    // has an alpha of 0.9. Adding 1 keeps the remainder from going negative for dots still ahead.
    for (const auto& [at, radius] : {std::pair(0.1, 49.0), {0.4, 30}, {0.72, 49}})
        context.fill(circle(onDial(at, radius), 4), blue(1 - std::fmod(turns - at + 1, 1)));
}

} // namespace

Ref<AIAsset> sampleAnimations::protection() {
    auto asset = SharedAnimatedAsset("protection").load();
    if (!asset)
        fatalError("The resources are missing from beside the libraries");
    return asset;
}

Ref<AIAsset> sampleAnimations::signal() {
    std::vector<Ref<NSImage>> images;
    for (int strength = 0; strength <= 3; ++strength) {
        images.push_back(make<NSImage>(
            CGSize{side, side}, [strength](CGContext& context, const CGRect&) { drawSignal(context, strength); }));
    }
    return make<AIAsset>(std::move(images), 3);
}

Ref<AIAsset> sampleAnimations::radar() {
    static constexpr AIProcedureAssetSource::Format format{.width = side, .height = side, .count = 48, .framerate = 24};
    const auto draw = [queue = DispatchQueue::makeSerial("radar")](std::int64_t, double time, auto completion) {
        // At 24 frames a second, 48 frames make one turn in 2 seconds, so a time of 0.5 gives a
        // quarter turn.
        const CGFloat turns = time * format.framerate / format.count;
        queue->async([turns, completion] {
            completion(CGContext::render({side, side}, 2, [&](CGContext& context) { drawRadar(context, turns); }));
        });
    };
    return make<AIAsset>(draw, format);
}

} // namespace orvane::gallery
