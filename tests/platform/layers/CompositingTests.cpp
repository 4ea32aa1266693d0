/*
 * Paints small layer trees into a 100 by 100 picture and checks single pixels, the damage that an
 * update reports, or how often a layer was painted. Changes go to the layer tree;
 * compositor.update() then takes them in and returns moves and damage, and compositor.paint()
 * draws the result. An update uses up the damage, so a test that wants it must ask before anything
 * calls picture(), which updates too. Two tests keep a picture up to date from moves and damage
 * alone and compare it with one painted whole.
 */
#include "platform/core/Random.h"
#include "platform/layers/CAEmitterLayer.h"
#include "platform/layers/CAGradientLayer.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/layers/Compositor.h"
#include "tests/support/UITest.h"

#include <random>

namespace orvane {
namespace {

constexpr std::uint32_t white = 0xFFFFFFFF, red = 0xFF0000FF, black = 0x000000FF;
constexpr CGSize stage{100, 100};

Ref<CALayer> filled(const CGRect& frame, const NSColor& color) {
    auto layer = make<CALayer>();
    layer->setFrame(frame);
    layer->setBackgroundColor(color);
    return layer;
}

class Compositing : public UITest {
protected:
    Compositing() { root->addSublayer(layer); }

    // Paints without a clip, so the result does not depend on the damage, which the update here
    // returns and nobody reads.
    CGImage picture() {
        compositor.update();
        return CGContext::render(stage, 1, [&](CGContext& context) { compositor.paint(context); });
    }

    struct Repaint {
        std::size_t moveCount = 0;
        CGFloat area = 0;
    };

    /// Brings `kept` up to date as a window does: moves what it shows, and repaints the damage.
    Repaint repaint(CGContext& kept) {
        const auto [moves, damage] = compositor.update();
        for (const Compositor::Move& move : moves) {
            // Taken anew for each move: drawing a picture onto itself needs an unchanged source,
            // and a later move must see what an earlier one shifted.
            const CGImage before = kept.makeImage();
            const CGContext::SavedState saved(kept);
            kept.clip(move.area);
            // Replaces what is there. Ordinary blending would let the old pixels show through
            // wherever the moved ones are translucent.
            kept.setBlendMode(CGBlendMode::copy);
            kept.draw(before, {move.by.x, move.by.y, stage.width, stage.height});
        }
        CGFloat area = 0;
        for (const CGRect& rect : damage) {
            const CGContext::SavedState saved(kept);
            kept.clip(rect);
            compositor.paint(kept);
            // Counts only what lies on the stage, as damage may reach beyond it. Where rectangles
            // overlap, the shared part counts twice.
            area += rect.intersection({{}, stage}).width() * rect.intersection({{}, stage}).height();
        }
        return {moves.size(), area};
    }

    static void expectSamePicture(const CGImage& patched, const CGImage& whole, const std::string& when) {
        for (int index = 0; index < 100 * 100; ++index) {
            // A failed assertion leaves only this function, so one bad picture reports a single
            // pixel and the caller goes on.
            const int x = index % 100, y = index / 100;
            // A shadow is an enlarged picture, which a different clip may round differently.
            ASSERT_NEAR(patched.pixel(x, y).green, whole.pixel(x, y).green, 0.04) << when << " at " << x << ", " << y;
            ASSERT_NEAR(patched.pixel(x, y).blue, whole.pixel(x, y).blue, 0.04) << when << " at " << x << ", " << y;
        }
    }

    // Takes layer coordinates, whose y grows upwards, while picture rows count from the top: y 15
    // is row 84.
    std::uint32_t at(int x, int y) { return rgba(picture().pixel(x, 99 - y)); }

    Ref<CALayer> root = filled({{}, stage}, NSColor::white());
    Ref<CALayer> layer = filled({20, 20, 60, 60}, NSColor::red());
    // Must be declared after the root, which its initialiser uses. The callback does nothing, so
    // updates happen only where a test calls for them.
    Compositor compositor{root, [] {}};
};

TEST_F(Compositing, CornersClipSublayersAndTheBorderLiesOverThem) {
    // Covers 10 to 50 of the root both ways and so sticks out of the layer, which starts at 20.
    // Once masked, (15, 15) is outside and (21, 21) is cut off by the 16 point corner. At y 45 the
    // border takes x 20 and 21, and the black sublayer begins to show at 22.
    layer->addSublayer(filled({-10, -10, 40, 40}, NSColor::black()));
    layer->setCornerRadius(16);
    layer->setBorderWidth(2);
    layer->setBorderColor(NSColor::red());
    EXPECT_EQ(at(15, 15), black);

    layer->setMasksToBounds(true);
    EXPECT_EQ(at(15, 15), white);
    EXPECT_EQ(at(21, 21), white);
    EXPECT_EQ(at(21, 45), red);
    EXPECT_EQ(at(22, 45), black);

    // Only the upper right corner is still round, so the lower left one is square and shows its
    // border.
    layer->setMaskedCorners(CACorner::maxXMaxY);
    EXPECT_EQ(at(20, 20), red);
    EXPECT_EQ(at(79, 79), white);
}

TEST_F(Compositing, OpacityAppliesToALayerAndItsSublayersAsOne) {
    layer->addSublayer(filled({0, 0, 30, 30}, NSColor::black()));
    layer->setOpacity(0.5);
    // Row 70 is y 29, where the black sublayer lies. Faded as one, half black over white gives 0.5
    // in each channel. Fading the two separately would give red and then black at one half each,
    // which leaves green at 0.25, so green is what tells the two apart.
    const auto [r, g, b, a] = picture().pixel(30, 70);
    EXPECT_NEAR(r, 0.5, 0.01) << "red shows through the black";
    EXPECT_NEAR(g, 0.5, 0.01);
}

TEST_F(Compositing, AMaskIsAnyTreeEvenOneWithoutASize) {
    // Gets no frame, so its own bounds are empty, and yet its sublayer has to count as part of the
    // mask.
    const auto container = make<CAGradientLayer>();
    const auto fade = make<CAGradientLayer>();
    fade->setFrame({0, 0, 30, 60});
    fade->setColors({NSColor::white(), NSColor::white(), NSColor::clear(), NSColor::clear()});
    // The repeated 0.5 makes a hard edge half way up, at y 50 of the root: opaque below and clear
    // above. Right of x 50 the mask has nothing, which hides the layer there too.
    fade->setLocations({0, 0.5, 0.5, 1});
    container->addSublayer(fade);
    layer->setMask(container);

    EXPECT_EQ(at(30, 30), red);
    EXPECT_EQ(at(30, 70), white);
    EXPECT_EQ(at(70, 30), white);
}

/// Covers its layer except where a disc is cut out of it.
class Perforation final : public Object, public CALayerDelegate {
public:
    void drawLayer(CALayer& layer, CGContext& context) override {
        context.setFillColor(NSColor::black());
        context.fill(layer.bounds());
        // Exclusive or keeps each side only where the other is clear. Disc and fill are both
        // opaque here, so they cancel out and leave a hole; the disc's colour plays no part.
        disc->draw(context, hole, CGBlendMode::xor_);
    }

    CGRect hole{10, 10, 20, 20};
    Ref<NSImage> disc = make<NSImage>(CGSize{20, 20}, [](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::ellipse(rect), NSColor::white());
    });
};

TEST_F(Compositing, AMaskDrawnWithExclusiveOrShowsWhatLiesUnderItsHole) {
    const auto under = filled({20, 20, 60, 60}, NSColor::black());
    root->insertSublayer(under, 0);
    const auto perforation = make<Perforation>();
    const auto mask = make<CALayer>();
    mask->setFrame(layer->bounds());
    mask->setDelegate(perforation);
    layer->setMask(mask);

    EXPECT_EQ(at(25, 25), red) << "outside the disc";
    EXPECT_EQ(at(40, 40), black) << "inside it";
    EXPECT_EQ(at(60, 60), red);

    perforation->hole = {30, 30, 20, 20};
    // The hole is a plain member that the layer knows nothing of, so without this call the mask
    // would have no reason to be drawn again.
    mask->setNeedsDisplay();
    EXPECT_EQ(at(40, 40), red);
    EXPECT_EQ(at(60, 60), black);
}

TEST_F(Compositing, AnEmitterGivesOffParticlesThatFlyFadeAndDieWhileItIsOnShow) {
    const auto seed = Random::replaceSeed(7);
    const auto cell = make<CAEmitterCell>();
    cell->setBirthRate(5);
    cell->setLifetime(1);
    cell->setVelocity(40);
    cell->setScale(4);
    cell->setAlphaSpeed(-1);
    cell->setColor(NSColor::black());
    cell->setContents(make<NSImage>(CGSize{1, 1}, [](CGContext& context, const CGRect& rect) {
        context.fill(CGPath::rect(rect), NSColor::white());
    }));
    const auto emitter = make<CAEmitterLayer>();
    emitter->setFrame({0, 0, 20, 20});
    emitter->setEmitterPosition({10, 10});
    emitter->setBirthRate(2);
    emitter->setEmitterCells({cell});
    root->addSublayer(emitter);
    // Puts the emitter on show before any time passes, since particles are born only while it is.
    picture();

    advance(0.5);
    const auto shown = picture();
    // The two birth rates multiply to 10 a second, which makes 5 in half a second. One aged 0.4 s
    // has flown 0.4 * 40 = 16 points from x 10 to 26 and has faded to 0.6. At 4 points wide it
    // ends at 28, so nothing is at 30.
    EXPECT_EQ(emitter->particleCount(), 5u);
    const auto grey = [&](int x) { return 1 - shown.pixel(x, 89).red; };
    EXPECT_GT(grey(14), grey(22)) << "the newest is the darkest";
    EXPECT_NEAR(grey(26), 0.6, 0.05) << "born 0.4 s ago, 16 points on, beyond the layer's bounds";
    EXPECT_EQ(grey(30), 0);
    EXPECT_EQ(rgba(shown.pixel(30, 80)), white) << "straight along the x axis";

    cell->setColor(NSColor::red());
    advance(0.5);
    EXPECT_EQ(at(10, 10), red) << "later particles take the new colour";

    emitter->setBirthRate(0);
    advance(0.5);
    picture();
    // At 1.5 s those born in the first half second have outlived their one second, and the 5 of
    // the next half second remain. By 2 s they are gone as well.
    EXPECT_EQ(emitter->particleCount(), 5u);
    advance(0.5);
    EXPECT_EQ(at(30, 10), white);
    EXPECT_EQ(emitter->particleCount(), 0u);
    // The call to at() above has already taken the damage of the last particles going, so a
    // further update must find none.
    EXPECT_TRUE(compositor.update().damage.empty()) << "nothing is left to draw";

    emitter->setBirthRate(2);
    emitter->setHidden(true);
    advance(0.5);
    picture();
    EXPECT_EQ(emitter->particleCount(), 0u);
}

TEST_F(Compositing, AShadowFallsTheSameWayInAFlippedLayer) {
    layer->setShadowOpacity(1);
    layer->setShadowRadius(1);
    layer->setShadowOffset({0, -10});
    // Moved down by 10, the shadow reaches from y 10 to 70: it shows at 15, below the layer, and
    // not at 85, above it.
    for (const bool flipped : {false, true}) {
        layer->setFlipped(flipped);
        EXPECT_EQ(at(50, 15), black);
        EXPECT_EQ(at(50, 85), white);
    }
}

TEST_F(Compositing, ANewBoxCastsTheShadowThatAnEndedOneOfTheSameOutlineCastWithoutBlurringItAgain) {
    const auto shadowed = [&](CGFloat radius) {
        auto box = filled({20, 20, 60, 40}, NSColor::red());
        box->setCornerRadius(6);
        box->setShadowOpacity(0.5);
        box->setShadowRadius(radius);
        root->addSublayer(box);
        return box;
    };
    layer->removeFromSuperlayer();
    auto box = shadowed(4.25);
    const CGImage first = picture();
    box->removeFromSuperlayer();
    // The count runs on across pictures, so only the difference from here says anything. The last
    // radius must raise it by one, which shows that it does count.
    const std::size_t blurredBefore = CGImage::blurCount();
    // As the next sheet of a kind does.
    box = shadowed(4.25);
    EXPECT_EQ(picture(), first);
    EXPECT_EQ(CGImage::blurCount(), blurredBefore);
    box->removeFromSuperlayer();
    box = shadowed(6.75);
    EXPECT_NE(picture(), first);
    EXPECT_EQ(CGImage::blurCount(), blurredBefore + 1);
}

TEST_F(Compositing, ShapesTransformsAndHitsAgree) {
    const auto shape = make<CAShapeLayer>();
    CGPath line;
    line.move({0, 5});
    line.addLine({60, 5});
    shape->setPath(line);
    shape->setStrokeColor(NSColor::black());
    shape->setLineWidth(10);
    // Halves the 60 point line, so the stroke covers x 0 to 30 of the layer. The transform turns
    // the layer about its centre, (50, 50), which takes the stroke to x 50 to 80 and y 70 to 80. A
    // full stroke would blacken (30, 75) too.
    shape->setStrokeEnd(0.5);
    shape->setFrame({0, 0, 30, 10});
    layer->addSublayer(shape);
    layer->setTransform(CGAffineTransform::scale(-1, -1));

    EXPECT_EQ(at(70, 75), black);
    EXPECT_EQ(at(30, 75), red);
    EXPECT_EQ(root->hitTest({70, 75}), shape.get());
    EXPECT_EQ(root->hitTest({25, 25}), layer.get());
}

TEST_F(Compositing, SublayersAndMasksFollowTheirLayersSize) {
    const auto strip = filled({0, 50, 60, 10}, NSColor::black()), mask = filled({0, 0, 60, 60}, NSColor::black());
    strip->setAutoresizingMask({Autoresizing::width, Autoresizing::minYMargin});
    mask->setAutoresizingMask({Autoresizing::width, Autoresizing::height});
    layer->addSublayer(strip);
    layer->setMask(mask);
    // The layer grows by 30 and 20. The strip takes the 30 as width and the 20 below itself, so
    // its y goes from 50 to 70 and its height stays 10.
    layer->setFrame({0, 0, 90, 80});
    EXPECT_EQ(strip->frame(), (CGRect{0, 70, 90, 10}));
    EXPECT_EQ(mask->frame(), (CGRect{0, 0, 90, 80}));
}

/// Counts how often it is painted.
class CountedLayer final : public CALayer {
public:
    void paintContent(CGContext& context) const override {
        ++paintCount;
        CALayer::paintContent(context);
    }

    mutable int paintCount = 0;
};

TEST_F(Compositing, WhatAnOpaqueLayerCoversIsNotPaintedAtAll) {
    const struct {
        std::string name;
        CGRect frame;
        NSColor color;
        std::function<void(CALayer& cover)> setUp = [](CALayer&) {};
        bool hides = false;
    } cases[] = {
        {"opaque over all of it", {20, 20, 60, 60}, NSColor::black(), [](CALayer&) {}, true},
        {"an opaque sublayer of a clear one",
         {0, 0, 100, 100},
         NSColor::clear(),
         [](CALayer& cover) {
             cover.addSublayer(filled({10, 10, 80, 80}, NSColor::black()));
         },
         true},
        {"over part of it", {20, 20, 60, 30}, NSColor::black()},
        {"translucent", {20, 20, 60, 60}, {0, 0, 0, 0.9}},
        {"faded", {20, 20, 60, 60}, NSColor::black(), [](CALayer& cover) { cover.setOpacity(0.9); }},
        {"with rounded corners", {20, 20, 60, 60}, NSColor::black(), [](CALayer& cover) { cover.setCornerRadius(8); }},
        {"opaque inside rounded corners that cut it",
         {20, 20, 60, 60},
         NSColor::clear(),
         [](CALayer& cover) {
             // The corner's arc has its centre at (40, 40), and the nearest corner of the layer
             // beneath, (30, 30), is 14.1 points away, inside the radius of 20. Nothing of that
             // layer would show, yet rounding is enough for it to be painted, as in the case
             // before.
             cover.setCornerRadius(20);
             cover.setMasksToBounds(true);
             cover.addSublayer(filled({0, 0, 60, 60}, NSColor::black()));
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto under = make<CountedLayer>();
        under->setFrame({30, 30, 40, 40});
        under->setBackgroundColor(NSColor::red());
        const auto cover = filled(each.frame, each.color);
        each.setUp(*cover);
        root->addSublayer(under);
        root->addSublayer(cover);
        const CGImage shown = picture();
        EXPECT_EQ(under->paintCount, each.hides ? 0 : 1);
        // Only a hiding case fixes the exact colour. For the others the next check asks merely
        // that the cover has changed the red.
        EXPECT_EQ(rgba(shown.pixel(50, 50)), each.hides ? black : rgba(shown.pixel(50, 50)));
        EXPECT_NE(rgba(shown.pixel(50, 50)), red);
        under->removeFromSuperlayer();
        cover->removeFromSuperlayer();
    }
}

TEST_F(Compositing, ASmallChangeDamagesASmallAreaAndNoChangeNone) {
    const auto dot = filled({10, 10, 4, 4}, NSColor::black());
    layer->addSublayer(dot);
    compositor.update();
    EXPECT_TRUE(compositor.update().damage.empty());

    CATransaction::withoutActions([&] { dot->setBackgroundColor(NSColor::gray()); });
    // The dot lies at 30 to 34 in the root, and the damage adds one point on each side.
    EXPECT_EQ(compositor.update().damage, (std::vector<CGRect>{{29, 29, 6, 6}}));
}

TEST_F(Compositing, RepaintingOnlyTheDamageGivesTheWholePicture) {
    std::mt19937 random(7);
    const auto upTo = [&](int limit) { return static_cast<CGFloat>(random() % limit); };
    // Origins run from -10 to 49 and sizes from 0 to 49, so frames may be empty or stick out of
    // the parent and the stage.
    const auto anyFrame = [&] { return CGRect{upTo(60) - 10, upTo(60) - 10, upTo(50), upTo(50)}; };
    std::vector<Ref<CALayer>> layers{layer};
    // Removed layers stay in the list, so a change may also strike one outside the tree, or the
    // tree may take it back later.
    const auto any = [&] { return layers[random() % layers.size()]; };
    const std::function<void()> changes[] = {
        [&] {
            const auto parent = random() % 2 ? root : any();
            layers.push_back(filled(anyFrame(), {upTo(9) / 8, upTo(9) / 8, 0, upTo(3) / 2}));
            parent->addSublayer(layers.back());
        },
        [&] { any()->setFrame(anyFrame()); },
        [&] { any()->setHidden(random() % 3 == 0); },
        [&] { any()->setMasksToBounds(random() % 2); },
        [&] { any()->setFlipped(random() % 2); },
        [&] { any()->setOpacity(1 - upTo(2) / 2); },
        [&] { any()->setShadowOpacity(upTo(2)); },
        [&] { any()->setMask(random() % 2 ? filled(anyFrame(), NSColor::black()) : nullptr); },
        [&] { root->addSublayer(any()); },
        [&] { any()->removeFromSuperlayer(); },
        [&] { // Scrolls.
            const auto scrolled = any();
            scrolled->setBounds({{upTo(9) - 4, upTo(9) - 4}, scrolled->bounds().size});
        },
    };

    CGContext kept(stage, 1);
    for (int step = 0; step < 400; ++step) {
        for (int count = 0; count <= step % 3; ++count)
            CATransaction::withoutActions(changes[random() % std::size(changes)]);
        // Comes before picture(), whose own update would use up the damage and leave the kept
        // picture out of date.
        repaint(kept);
        expectSamePicture(kept.makeImage(), picture(), "step " + std::to_string(step));
    }
}

// A clip that scrolls a striped document by a few points, over what the case puts beside it.
TEST_F(Compositing, ScrollingBySmallStepsMovesWhatWasPaintedAndPaintsOnlyWhatComesIntoView) {
    const struct {
        std::string name;
        // The first runs before the initial picture, the second in the same transaction as the
        // scrolling, so that one update sees both changes.
        std::function<void(CALayer&clip)> setUp, meanwhile = [](CALayer&) {};
        bool moves = true;
    } cases[] = {
        {"over one colour", [](CALayer&) {}},
        {"with a cover over part of it",
         [&](CALayer&) {
             root->addSublayer(filled({30, 30, 20, 10}, {0, 0, 1, 0.5}));
         }},
        {"with a bordered superlayer",
         [&](CALayer& clip) {
             layer->setBorderWidth(2);
             layer->setBorderColor(NSColor::black());
             clip.setFrame({5, 5, 60, 60});
         }},
        {"beside a scroller whose knob moves as it scrolls",
         [&](CALayer&) {
             layer->addSublayer(filled({64, 10, 4, 60}, NSColor::gray()));
         },
         [&](CALayer&) { layer->sublayers().back()->setBackgroundColor(NSColor::black()); }},
        {"itself translucent",
         [](CALayer& clip) {
             clip.setBackgroundColor({0, 1, 0, 0.5});
         }},
        {"on a card whose rounded corners lie beyond it", [&](CALayer&) { layer->setCornerRadius(8); }},
        {"on a card whose rounded corners reach it",
         [&](CALayer& clip) {
             layer->setCornerRadius(8);
             clip.setFrame({0, 0, 60, 60});
         },
         [](CALayer&) {}, false},
        {"over something else",
         [&](CALayer&) {
             // Reaches 5 points under the clip's corner. What shows between the stripes is then no
             // longer one colour and must not move along with them.
             layer->insertSublayer(filled({5, 5, 10, 10}, NSColor{0, 0, 1}), 0);
         },
         [](CALayer&) {}, false},
        {"while what is under it changes", [](CALayer&) {},
         [&](CALayer&) { layer->setBackgroundColor(NSColor::gray()); }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        layer->removeFromSuperlayer();
        layer = filled({10, 10, 80, 80}, NSColor::white());
        root->addSublayer(layer);
        const auto clip = make<CALayer>();
        clip->setFrame({10, 10, 60, 60});
        clip->setMasksToBounds(true);
        layer->addSublayer(clip);
        // Blue alternates from row to row and the rows are 6 points apart, so a shift of 4 points
        // in the wrong direction shows in the comparison.
        for (int row = 0; row < 20; ++row)
            clip->addSublayer(filled({0, row * 6.0, 60, 3}, {row % 3 / 2.0, 0, row % 2 * 1.0}));
        CATransaction::withoutActions([&] { each.setUp(*clip); });
        CGContext kept(stage, 1);
        // Uses up the damage of building the tree, so the next update reports the scrolling alone.
        compositor.update();
        compositor.paint(kept);

        CATransaction::withoutActions([&] {
            clip->setBounds({{0, 4}, clip->bounds().size});
            each.meanwhile(*clip);
        });
        const auto [moveCount, area] = repaint(kept);
        expectSamePicture(kept.makeImage(), picture(), each.name);
        EXPECT_EQ(moveCount, each.moves ? 1u : 0u);
        // The clip's 3600 square points are the measure. A scroll of 4 points uncovers 240 of
        // them, and covers add a little, while without a move the whole clip has to be painted
        // again.
        if (each.moves)
            EXPECT_LT(area, 60 * 60 / 2) << "a strip of 4 points, and what lies over it";
        else
            EXPECT_GE(area, 60 * 60);
    }
}

} // namespace
} // namespace orvane
