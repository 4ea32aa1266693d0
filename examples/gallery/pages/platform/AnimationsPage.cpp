/*
 * Shows three ways for a layer to change its look over time. Explicit animations loop for ever on
 * stars of their own; an implicit one runs when a button sets a layer's properties inside an
 * animation group; transitions replace the whole content of stage_. The first two need no state in
 * the page. The transitions share stage_ and step_: advance() attaches the transition and
 * showStep() then puts in the next block.
 */
#include "UIToolKit/EmplacementRules.h"
#include "examples/gallery/pages/platform/SampleButton.h"
#include "examples/gallery/pages/platform/Shapes.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/layers/animation/CAAnimationGroup.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/layers/animation/CAKeyframeAnimation.h"
#include "platform/layers/animation/CATransition.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <cmath>
#include <numbers>

namespace orvane::gallery {
namespace {

using namespace shapes;

constexpr CGRect sampleBounds{0, 0, 96, 72};

Ref<CAShapeLayer> makeStar() {
    auto layer = make<CAShapeLayer>();
    layer->setPath(star(sampleBounds.insetBy(8, 8)));
    layer->setFillColor(accent().withAlphaComponent(0.25));
    layer->setStrokeColor(accent());
    layer->setLineWidth(2);
    return layer;
}

// Takes the animation by reference, since passing a CAAnimation by value would slice off what the
// derived kinds add. Duration, repeat count and autoreversing are overwritten here, so setting
// them at the call has no effect.
Ref<NSView> looping(std::string caption, CAAnimation&& animation, bool autoreverses) {
    animation.duration = 1.6;
    animation.repeatCount = INFINITY;
    animation.autoreverses = autoreverses;
    const auto layer = makeStar();
    layer->add(animation);
    return captioned(holding(layer, sampleBounds.size), std::move(caption));
}

class AnimationsPage final : public CataloguePage {
public:
    AnimationsPage()
        : CataloguePage("Animations", "Layers animate their properties, and pass from one look to the next.") {}

private:
    void viewDidLoad() override {
        addSection("Explicit", makeLoops());
        addSection("Implicit", makeImplicit());
        addSection("Transitions", makeTransitions());
    }

    static Ref<NSView> makeLoops() {
        CAAnimationGroup pulse;
        // The elements of the list are const, so each part is copied to be changed. Its duration
        // equals the one looping() gives the group; a shorter part would be over before the
        // group's pass is.
        for (CABasicAnimation part : {CABasicAnimation("transform.scale", 0.5), CABasicAnimation("opacity", 0.2)}) {
            part.duration = 1.6;
            pulse.add(part);
        }
        // Passes that end as they began don't reverse. The keyframes return to 0, and the turn of
        // 0.8 pi is 144 degrees, or 2 x 72, after which a regular five-pointed star looks the
        // same. The others would jump at each repeat, so they run back instead.
        return row({looping("Rotation", CABasicAnimation("transform.rotation", 0.0, -0.8 * std::numbers::pi), false),
                    looping("Stroke", CABasicAnimation("strokeEnd", 0.0), true),
                    looping("Colour", CABasicAnimation("fillColor", amber()), true),
                    looping("Keyframes",
                            CAKeyframeAnimation("transform.translation.x", {0.0, -14.0, 14.0, -6.0, 6.0, 0.0}), false),
                    looping("Group", std::move(pulse), true)},
                   32);
    }

    static Ref<NSView> makeImplicit() {
        const auto track = well(400, 56);
        // A layer doesn't mirror: the knob starts at the leading end by its own reckoning.
        const bool isMirrored = track->userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
        // Centres for a knob 40 wide on a track of 400 by 56: at 28 it covers 8 to 48, at 372 it
        // covers 352 to 392, so 8 points stay free at either end.
        const CGPoint start{isMirrored ? 372.0 : 28.0, 28}, end{isMirrored ? 28.0 : 372.0, 28};
        const auto knob = make<CALayer>();
        knob->setFrame({start.x - 20, 8, 40, 40});
        knob->setCornerRadius(8);
        knob->setBackgroundColor(accent());
        track->layer()->addSublayer(knob);
        const auto move = [knob, start, end] {
            NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
                context.duration = 0.6;
                // Read before the position is set, as all three properties depend on it. The
                // comparison can be exact because the position is only ever given these two
                // points: the frame's 8 + 20 makes 28 again.
                const bool isAtStart = knob->position() == start;
                knob->setPosition(isAtStart ? end : start);
                // A radius of 20 is half the knob's side, which turns the square into a circle.
                knob->setCornerRadius(isAtStart ? 20 : 8);
                knob->setBackgroundColor(isAtStart ? teal() : accent());
            });
        };
        return row({make<SampleButton>("Move", move), track});
    }

    Ref<NSView> makeTransitions() {
        using enum CATransitionType;
        NSViews buttons;
        for (const auto& [type, name] :
             {std::pair(fade, "Fade"), {push, "Push"}, {moveIn, "Move in"}, {reveal, "Reveal"}})
            buttons.emplace_back(make<SampleButton>(name, weakly(this, [this, type = type] { advance(type); })));
        // Incoming and outgoing blocks slide past the stage's edges during a push or a move, and
        // would be seen outside it without the clipping. The first showStep() has no transition,
        // so the page opens with step 1 in place.
        stage_->layer()->setMasksToBounds(true);
        showStep();
        return column({row(buttons, 8), stage_});
    }

    void advance(CATransitionType type) {
        CATransition transition;
        transition.type = type;
        // The direction matters to the kinds that move; a fade has none.
        transition.subtype = CATransitionSubtype::fromRight;
        transition.duration = 0.5;
        transition.timingFunction = CAMediaTimingFunction::easeInEaseOut();
        stage_->layer()->add(transition);
        showStep();
    }

    void showStep() {
        const NSColor colors[] = {amber(), accent(), teal()};
        // Counted up before use, so the first block is step 1 with colors[1], then colors[2], and
        // step 3 wraps round to colors[0]. Neighbouring steps therefore differ in colour, which
        // makes the transition visible.
        ++step_;
        emplace(*stage_, block("Step " + std::to_string(step_), colors[step_ % std::size(colors)]),
                HorizontalEmplacementRule::fullContent(), VerticalEmplacementRule::fullContent(), true);
    }

    Ref<NSView> stage_ = well(400, 120);
    std::size_t step_ = 0;
};

const PageRegistration<AnimationsPage> registration("platform/animations");

} // namespace
} // namespace orvane::gallery
