/*
 * Checks the scanning animations by moving the test clock forward and comparing positions, layer
 * values and sampled pixels. Views are shown in a window before their pixels are read, and the
 * lens tests sample the same grid of points each time so that two moments can be compared.
 * Stopping must bring back the still picture and leave no timer or animation running.
 */
#include "Orvane/scanning/animations/LensAnimationView.h"
#include "Orvane/scanning/animations/RVOCirclesView.h"
#include "Orvane/scanning/animations/RVOSonarLayer.h"
#include "UIToolKit/Views.h"
#include "tests/support/host/HostTest.h"

#include <cmath>

namespace orvane {
namespace {

/// Where the glass of the lens is, from the point that moves it.
constexpr CGPoint glassOffset{2, -2};

// Adds sampling through the glass to the host fixture, so that a test can tell the base picture
// from the overlay.
class Animations : public HostTest {
protected:
    /// What the window shows inside the glass of a lens that stands at `center`.
    std::vector<std::uint32_t> insideGlass(NSView& view, CGPoint center) {
        std::vector<std::uint32_t> seen;
        // Steps of 1.5 from -9 to 9 give 13 by 13 points, of which 113 lie within the radius of 9.
        // The count does not depend on the centre, so two samples can be compared index by index.
        for (CGFloat dy = -9; dy <= 9; dy += 1.5) {
            for (CGFloat dx = -9; dx <= 9; dx += 1.5) {
                if (dx * dx + dy * dy <= 81)
                    seen.push_back(pixel(view, center + glassOffset + CGPoint{dx, dy}));
            }
        }
        return seen;
    }
};

// Walks the first list and indexes the second alike, so the second must be at least as long.
std::size_t differences(const std::vector<std::uint32_t>& first, const std::vector<std::uint32_t>& second) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        count += first[i] != second[i];
    return count;
}

TEST_F(Animations, TheLensShowsTheBasePictureThroughTheOverlay) {
    const auto lens = make<LensAnimationView>();
    lens->setLensKind(LensKind::drive);
    place(lens);
    settle();
    EXPECT_EQ(lens->frame().size, (CGSize{264, 200}));

    // The drive's frame is 46, 54, 125, 95, and the lens starts in its middle as given.
    const CGPoint start{108.5, 101.5};
    // Taken before the start, while the overlay is whole. The middle is 46 + 125 / 2 = 108.5 and
    // 54 + 95 / 2 = 101.5.
    const auto overlay = insideGlass(*lens, start);
    lens->startLensAnimation();
    EXPECT_EQ(lens->lensPosition(), start);
    settle();
    const auto throughGlass = insideGlass(*lens, start);
    // With 113 samples the division gives 22, so at least 23 must differ.
    EXPECT_GT(differences(throughGlass, overlay), overlay.size() / 5) << "the base shows instead of the overlay";

    for (int frame = 0; frame < 45; ++frame)
        advance(1.0 / 30);
    const CGPoint moved = lens->lensPosition();
    EXPECT_GT(std::hypot(moved.x - start.x, moved.y - start.y), 5) << "the lens wandered";
    EXPECT_GT(differences(insideGlass(*lens, moved), throughGlass), 0u) << "the hole went with it";

    lens->stopLensAnimation();
    settle();
    EXPECT_EQ(insideGlass(*lens, start), overlay) << "whole again once stopped";
}

TEST_F(Animations, TheLensHeadsForTargetsInsideItsFrameAndStopsItsTimers) {
    const auto lens = make<LensAnimationView>();
    lens->setLensKind(LensKind::advanced);
    place(lens);
    settle();
    lens->startLensAnimation();
    // A second start must not add timers that the single stop below would miss.
    lens->startLensAnimation();
    for (int glide = 0; glide < 20; ++glide) {
        const CGPoint target = lens->lensGravityTarget();
        EXPECT_GE(target.x, 65);
        EXPECT_LE(target.x, 199);
        EXPECT_GE(target.y, 80);
        EXPECT_LE(target.y, 150);
        for (int frame = 0; frame < 90; ++frame)
            advance(1.0 / 30);
    }
    const CGPoint position = lens->lensPosition();
    lens->stopLensAnimation();
    // Longer than the 3 s spent on each target above, so that a timer left running has time to
    // move the lens.
    advance(4);
    EXPECT_EQ(lens->lensPosition(), position) << "no timer runs once stopped";

    for (const auto kind :
         {LensKind::deep, LensKind::definitions, LensKind::drive, LensKind::performance, LensKind::targeted}) {
        lens->setLensKind(kind);
        settle();
        EXPECT_EQ(lens->frame().size, (CGSize{264, 200}));
    }
}

TEST_F(Animations, CirclesAreDrawnLargestFirstWithTheirRingsAndBands) {
    const auto make_ = [](CGFloat radius) { return make<RVOCirclesViewCircleSettings>(radius, 1); };
    const auto small = make_(20), large = make_(45), twin = make_(20);
    const auto view = make<RVOCirclesView>();
    view->setCircles({small, large, twin});
    // Sorted by falling radius, with equal radii in the order given: small stays before twin.
    EXPECT_EQ(view->circles(), (std::vector<Ref<RVOCirclesViewCircleSettings>>{large, small, twin}));

    for (const auto& circle : {small, large, twin}) {
        circle->borderColor = NSColor::clear();
        circle->shadowColor = NSColor::black();
        circle->shadowWidth = 3;
        // The ring starts at half the radius, so the large circle's runs from 22.5 to 45. For
        // radius 20 it would run from 10 to 20, but the least width of 15 moves the inner edge to
        // 5. The shadow bands of 3 then cover 20 to 23 and 45 to 48.
        circle->gradientInOffset = 0.5;
        circle->gradientMinimalWidth = 15;
        circle->gradientInColor = NSColor::red();
        circle->gradientOutColor = NSColor::red();
    }
    view->layer()->setBackgroundColor(NSColor::white());
    show(view, {200, 100});
    view->setNeedsDisplay();
    const CGPoint center{100, 50};
    const auto at = [&](CGFloat dx) { return pixel(*view, center + CGPoint{dx, 0}); };
    EXPECT_EQ(at(0), 0xFFFFFFFFu) << "inside the smaller ring, which is 15 wide rather than 10";
    EXPECT_EQ(at(10), 0xFF0000FFu);
    EXPECT_EQ(at(22), 0x000000FFu) << "the smaller circle's band";
    EXPECT_EQ(at(27), 0xFF0000FFu) << "the larger ring, from 22.5, round the smaller band";
    EXPECT_EQ(at(-30), 0xFF0000FFu);
    EXPECT_EQ(at(46.5), 0x000000FFu);
    EXPECT_EQ(at(49), 0xFFFFFFFFu);

    // The twin has the same size and place as the small circle, so both must go or the other would
    // still paint the sampled pixel.
    small->radius = -20;
    twin->radius = -20;
    large->gradientInColor = NSColor(NSColor::Components{std::nan(""), 0, 0, 1});
    view->setCircles(view->circles());
    view->setNeedsDisplay();
    EXPECT_EQ(at(10), 0xFFFFFFFFu) << "a negative radius draws nothing";
    EXPECT_EQ(at(30), 0xFFFFFFFFu) << "neither does a gradient that can't be made";
    EXPECT_EQ(at(46.5), 0x000000FFu) << "the rest of the circle stands";
}

TEST_F(Animations, TheSonarPulsesAfterAPauseInItsTint) {
    const auto host = views::make();
    show(host, {800, 800});
    const auto sonar = make<RVOSonarLayer>();
    host->layer()->addSublayer(sonar);
    settle();
    EXPECT_EQ(sonar->position(), (CGPoint{400, 400}));
    EXPECT_EQ(sonar->bounds().size, (CGSize{650, 650}));

    sonar->start();
    advance(2);
    EXPECT_EQ(sonar->presentation()->opacity(), 0) << "nothing for 2.5 s";
    // Now 3 s after the start, hence 0.5 s into the first pulse.
    advance(1.0);
    const auto pulsing = sonar->presentation();
    EXPECT_GT(pulsing->opacity(), 0.5);
    EXPECT_LT(std::get<CGFloat>(pulsing->valueForKeyPath("transform.scale.x").value()), 1.0);
    EXPECT_NE(pixel(*host, {400 + 80, 400}), 0u);

    EXPECT_EQ(sonar->colors().back(), brx::accent().withAlphaComponent(0.15));
    sonar->setPulseType(RVOSonarLayer::PulseTypes::critical);
    EXPECT_EQ(sonar->colors().back(), brx::critical().withAlphaComponent(0.5));

    advance(2.5);
    EXPECT_EQ(sonar->presentation()->opacity(), 0) << "between pulses";
    // This reaches 8.5 s, and the second pulse began at 2.5 + 5.5 = 8 s.
    advance(3);
    EXPECT_GT(sonar->presentation()->opacity(), 0) << "the next pulse, 5.5 s after the first";
    sonar->stop();
    EXPECT_EQ(sonar->animationCount(), 0u);
    EXPECT_EQ(sonar->presentation()->opacity(), 0);
    sonar->removeFromSuperlayer();
}

} // namespace
} // namespace orvane
