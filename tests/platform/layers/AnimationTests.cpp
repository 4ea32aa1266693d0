/*
 * Steps animations, transitions and animation groups through time with advance() and compares what
 * shows, the model values and the callbacks with numbers worked out by hand. The fixture puts a
 * standalone layer into a shown view and settles first, so that a later change is one to something
 * already on show. Set-up that must take effect at once goes through withoutActions, since such a
 * layer would otherwise animate the change by itself.
 */
#include "platform/layers/animation/CAAnimationGroup.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/layers/animation/CAKeyframeAnimation.h"
#include "platform/layers/animation/CATransition.h"
#include "tests/support/UITest.h"

#include <cmath>

namespace orvane {
namespace {

// Keeps one entry for each stop, so comparing the list with a single flag catches a missing
// report, a repeated one and a wrong outcome alike.
class StopRecorder final : public Object, public CAAnimationDelegate {
public:
    void animationDidStop(const CAAnimation&, bool finished) override { stops.push_back(finished); }

    std::vector<bool> stops;
};

class Animation : public UITest {
protected:
    Animation() {
        layer->setFrame({0, 0, 100, 100});
        show(view, {100, 100}).contentView()->layer()->addSublayer(layer);
        settle();
    }

    CGFloat shownOpacity() const { return layer->presentation()->opacity(); }

    // Stays between 0 and 0.8, so a shown opacity of 1 can only be the model value, seen when no
    // animation applies.
    static CABasicAnimation fade(TimeInterval duration) {
        CABasicAnimation animation("opacity", 0.0, 0.8);
        animation.duration = duration;
        return animation;
    }

    // Linear over one second, so the time passed is also the share of the change: after 0.5 s a
    // value is half way.
    static void inLinearGroup(const std::function<void()>& changes, std::function<void()> completion = nullptr) {
        NSAnimationContext::runAnimationGroup(
            [&](NSAnimationContext& context) {
                context.duration = 1;
                context.timingFunction = CAMediaTimingFunction::linear();
                changes();
            },
            std::move(completion));
    }

    Ref<NSView> view = make<NSView>();
    Ref<CALayer> layer = make<CALayer>();
};

TEST_F(Animation, ShowsItsValuesOverTimeAndLeavesTheModelAlone) {
    auto reversing = fade(2);
    reversing.autoreverses = true;
    reversing.repeatCount = 1.25;
    auto held = fade(1);
    held.beginTime = 1; // Made absolute below.
    held.fillMode = CAMediaTimingFillMode::both;
    held.isRemovedOnCompletion = false;
    CAKeyframeAnimation keyframes("opacity", {0.0, 0.8, 0.4});
    keyframes.duration = 4;
    keyframes.keyTimes = {0, 0.25, 0.75};
    CAAnimationGroup group;
    group.add(fade(1));
    group.duration = 2;
    group.repeatCount = INFINITY;

    const struct {
        const char* name;
        CAAnimation& animation;
        // A cycle of the reversing fade lasts 4 s and 1.25 of them 5 s, so at 4.5 s it is rising
        // again at 0.2, and at 5.5 s it is over. For the keyframes 1.5 s is 0.375 of the way, a
        // quarter of the stretch from 0.8 to 0.4, hence 0.7. The group's child fills only the
        // first of its two seconds, and in the other the model's 1 shows.
        std::vector<CGFloat> eachSecondFromAHalf;
    } cases[] = {
        {"reversing", reversing, {0.2, 0.6, 0.6, 0.2, 0.2, 1}},
        {"held", held, {0, 0.4, 0.8, 0.8}},
        {"keyframes", keyframes, {0.4, 0.7, 0.5, 0.4, 1}},
        {"group", group, {0.4, 1, 0.4, 1, 0.4}},
    };
    for (const auto& [name, animation, expected] : cases) {
        // Only the held case has an offset. Its first sample falls half a second before its start,
        // where the fill mode shows the first value, 0.
        if (animation.beginTime != 0)
            animation.beginTime += Clock::uptime();
        // The shared key makes each case replace the one before, which matters after the held one,
        // as that stays on the layer when it ends.
        layer->add(animation, "only");
        for (std::size_t second = 0; second < expected.size(); ++second) {
            advance(second == 0 ? 0.5 : 1);
            EXPECT_NEAR(shownOpacity(), expected[second], 1e-6) << name << " after " << second << ".5 s";
        }
        EXPECT_EQ(layer->opacity(), 1);
    }
}

TEST_F(Animation, TellsItsDelegateExactlyOnceHoweverItEnds) {
    const struct {
        const char* name;
        std::function<void(Ref<CALayer>&)> interfere;
        bool finishes;
    } cases[] = {
        {"left alone, outside a window", [](auto&) {}, true},
        {"removed", [](auto& own) { own->removeAnimation("key"); }, false},
        {"all removed", [](auto& own) { own->removeAllAnimations(); }, false},
        {"replaced", [](auto& own) { own->add(fade(1), "key"); }, false},
        {"layer gone", [](auto& own) { own = nullptr; }, false},
    };
    for (const auto& [name, interfere, finishes] : cases) {
        const auto recorder = make<StopRecorder>();
        auto own = make<CALayer>();
        auto animation = fade(1);
        animation.delegate = recorder;
        // The ended animation stays on the layer, so letting go of the layer afterwards would
        // bring out a second report if ending were not remembered.
        animation.isRemovedOnCompletion = false;
        own->add(animation, "key");
        interfere(own);
        EXPECT_TRUE(recorder->stops.empty()) << name;
        advance(2);
        own = nullptr;
        settle();
        EXPECT_EQ(recorder->stops, std::vector{finishes}) << name;
    }
}

TEST_F(Animation, AGroupCompletesLaterAndOnlyAfterAllThatBeganInIt) {
    std::string order;
    NSAnimationContext::runAnimationGroup([&](auto&) { order += "body "; }, [&] { order += "empty "; });
    // The outer body starts no animation directly. Its completion still has to wait for the nested
    // group's full second and then come after the inner one.
    NSAnimationContext::runAnimationGroup(
        [&](auto&) { inLinearGroup([&] { view->animator().setAlphaValue(0); }, [&] { order += "inner "; }); },
        [&] { order += "outer"; });
    EXPECT_EQ(order, "body ");
    advance(0.99);
    EXPECT_EQ(order, "body empty ");
    advance(0.01);
    EXPECT_EQ(order, "body empty inner outer");
}

TEST_F(Animation, OnlyALayerOfItsOwnThatIsOnShowAnimatesByItself) {
    const auto fresh = make<CALayer>();
    layer->addSublayer(fresh);
    // These are, in turn, a standalone layer already on show, one that was added but has not been
    // shown yet, and one that belongs to a view.
    for (CALayer* changed : {layer.get(), fresh.get(), view->layer()})
        changed->setOpacity(0.5);
    EXPECT_EQ(shownOpacity(), 1);
    EXPECT_EQ(fresh->presentation()->opacity(), 0.5);
    EXPECT_EQ(view->layer()->presentation()->opacity(), 0.5);

    CATransaction::withoutActions([&] { layer->setOpacity(0.25); });
    EXPECT_EQ(shownOpacity(), 0.25);
}

TEST_F(Animation, ANewTargetTakesOverFromThePresentValue) {
    const auto box = make<NSView>();
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(box);
    // Builds a constraint rather than comparing: the result is activated below, and its constant
    // is what the groups animate.
    const auto width = box->widthAnchor() == 0;
    width->setActive(true);
    int completions = 0;
    const auto headFor = [&](CGFloat share) {
        inLinearGroup(
            [&] {
                width->animator().setConstant(100 * share);
                box->animator().setAlphaValue(1 - share);
            },
            [&] { ++completions; });
    };

    headFor(1);
    advance(0.5);
    headFor(0.1);
    advance(0.5);
    EXPECT_EQ(completions, 1);
    // At 0.5 s the width was 50, and half way from there to 10 it is 30; starting from the first
    // target of 100 would give 55. The opacity likewise goes from 0.5 towards 0.9 and passes 0.7.
    EXPECT_EQ(box->frame().width(), 30);
    EXPECT_NEAR(box->layer()->presentation()->opacity(), 0.7, 1e-6);
    advance(0.5);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(width->constant(), 10);
}

TEST_F(Animation, TransitionsMoveTheOldAndTheNewLook) {
    constexpr std::uint32_t old = 0xFF0000FF, fresh = 0x000000FF;
    const struct {
        CATransitionType type{};
        CATransitionSubtype subtype{};
        // A quarter of the way in, a push from the right has brought the new look to x 75, so 70
        // is old and 80 new. The move from the top has come down to y 75, and the reveal has
        // uncovered only x below 25. The fade keeps 0.75 of the red, and 0.75 * 255 is 191, or
        // 0xBF.
        CGPoint point;
        std::uint32_t expected{};
    } cases[] = {
        {CATransitionType::push, CATransitionSubtype::fromRight, {70, 50}, old},
        {CATransitionType::push, CATransitionSubtype::fromRight, {80, 50}, fresh},
        {CATransitionType::moveIn, CATransitionSubtype::fromTop, {50, 80}, fresh},
        {CATransitionType::reveal, CATransitionSubtype::fromLeft, {30, 50}, old},
        {CATransitionType::fade, {}, {50, 50}, 0xBF0000FF},
    };
    for (const auto& [type, subtype, point, expected] : cases) {
        CATransaction::withoutActions([&] {
            layer->removeAllAnimations();
            layer->setBackgroundColor(NSColor::red());
            // Settling makes red the old look before the transition is added; the black set after
            // that becomes the new one.
            settle();
            CATransition transition;
            transition.type = type;
            transition.subtype = subtype;
            transition.duration = 1;
            layer->add(transition);
            layer->setBackgroundColor(NSColor::black());
        });
        advance(0.25);
        EXPECT_NEAR(pixel(*view, point) >> 24, expected >> 24, 1) << "type " << static_cast<int>(type);
    }
}

TEST_F(Animation, WhatChangesDuringATransitionShowsAtOnce) {
    const auto inner = make<CALayer>();
    CATransaction::withoutActions([&] {
        inner->setFrame({0, 0, 100, 50});
        inner->setBackgroundColor(NSColor::red());
        layer->addSublayer(inner);
        layer->setHidden(true);
    });
    settle();
    CATransition transition;
    transition.type = CATransitionType::push;
    transition.subtype = CATransitionSubtype::fromRight;
    transition.duration = 1;
    layer->add(transition);
    layer->setHidden(false);
    advance(0.5);
    // The sublayer is the lower half of the entering look, which has come half way in.
    EXPECT_EQ(pixel(*view, {75, 25}), 0xFF0000FF);
    CATransaction::withoutActions([&] { inner->setBackgroundColor(NSColor::black()); });
    advance(0.1);
    EXPECT_EQ(pixel(*view, {75, 25}), 0x000000FF);
    // At 0.7 of the way the entering look covers x from 30 on, so both points below lie in it and
    // only the sublayer's new place decides their colour.
    CATransaction::withoutActions([&] { inner->setFrame({0, 50, 100, 50}); });
    advance(0.1);
    EXPECT_NE(pixel(*view, {75, 25}), 0x000000FF);
    EXPECT_EQ(pixel(*view, {75, 75}), 0x000000FF);
}

TEST_F(Animation, FramesRunOnlyWhileSomethingVisibleMoves) {
    EXPECT_FALSE(RunLoop::main().nextFireTime());
    auto endless = fade(1);
    endless.repeatCount = INFINITY;
    layer->add(endless);
    advance(1);
    EXPECT_TRUE(RunLoop::main().nextFireTime());

    view->setHidden(true);
    advance(0.1);
    EXPECT_FALSE(RunLoop::main().nextFireTime());
    view->setHidden(false);
    advance(0.1);
    EXPECT_TRUE(RunLoop::main().nextFireTime());
    layer->removeAllAnimations();
    advance(0.1);
    EXPECT_FALSE(RunLoop::main().nextFireTime());
}

} // namespace
} // namespace orvane
