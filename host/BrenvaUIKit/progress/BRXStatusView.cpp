/*
 * Draws a state as a symbol over a circle, each in its own shape layer. A style and a layout are
 * first turned into plain settings, from which `updateLayer` builds both paths whenever display is
 * needed. The animations run on top of the finished layers, so the mark is complete before, after
 * and without them. Being animated is not stored but read from the symbol layer, where both
 * layers' animations share one key.
 */
#include "host/BrenvaUIKit/progress/BRXStatusView.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/core/runloop/DispatchQueue.h"
#include "platform/layers/animation/CAKeyframeAnimation.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr auto animationKey = "appear";

struct Mark {
    BRXThemeColorBase color;
    /// Lines through points from 0 to 1, y up. A very short one is a dot.
    std::vector<std::vector<CGPoint>> strokes;
    /// A lone upright stroke looks thinner than a tick or a cross of the same width, so it is drawn heavier.
    CGFloat weight = 1;
};

const Mark& markOf(BRXStatusView::State state) {
    using Base = BRXThemeColorBase;
    // The second stroke is only 0.02 long; the round line cap makes it a dot.
    static const std::vector<std::vector<CGPoint>> exclamation{{{0.5, 0.98}, {0.5, 0.42}}, {{0.5, 0.04}, {0.5, 0.02}}};
    // Indexed by `State`, so the entries must keep the order of that enum: success, info,
    // attention, warning, failure.
    static const Mark marks[] = {
        {Base::success, {{{0.04, 0.47}, {0.36, 0.16}, {0.96, 0.8}}}},
        {Base::accent, {{{0.5, 0.98}, {0.5, 0.96}}, {{0.5, 0.58}, {0.5, 0.02}}}, 1.4},
        {Base::attention, exclamation, 1.4},
        {Base::critical, exclamation, 1.4},
        {Base::critical, {{{0.14, 0.86}, {0.86, 0.14}}, {{0.86, 0.86}, {0.14, 0.14}}}},
    };
    return marks[static_cast<int>(state)];
}

struct Measures {
    CGFloat side, borderWidth, symbolWidth;
};

// In the order of `Layout`: small, medium, large.
constexpr Measures measuresByLayout[] = {{16, 1.5, 1.6}, {24, 1.75, 2}, {48, 2.5, 3}};

} // namespace

BRXStatusView::BRXStatusView(State state) : state_(state) {
    layer()->addSublayer(circle_);
    layer()->addSublayer(symbol_);
    symbol_->setFillColor(NSColor::clear());
    symbol_->setLineCap(CGLineCap::round);
    symbol_->setLineJoin(CGLineJoin::round);
    apply(SecondaryType::filled, Layout::medium);
}

void BRXStatusView::apply(SecondaryType secondaryType, Layout layout, ColorScheme) {
    const BRXThemeColorBase base = markOf(state_).color;
    const Measures& measures = measuresByLayout[static_cast<int>(layout)];
    // Background and border stay at their defaults unless the style sets them, which leaves
    // `symbolOnly` without a circle of its own.
    BRXStatusViewSettings settings{
        .symbolColor = brx::color(base), .symbolRatio = 0.44, .symbolWidth = measures.symbolWidth};
    switch (secondaryType) {
    case SecondaryType::filled:
        settings.backgroundColor = brx::color(base);
        settings.symbolColor = brx::on(base);
        break;
    case SecondaryType::stroked:
        settings.borderColor = brx::color(base);
        settings.borderWidth = measures.borderWidth;
        settings.symbolRatio = 0.4;
        break;
    case SecondaryType::symbolOnly:
        settings.symbolRatio = 0.72;
        settings.symbolWidth *= 1.25;
        break;
    }
    // Only a layout changes the intrinsic size; settings applied directly keep the last one.
    side_ = measures.side;
    invalidateIntrinsicContentSize();
    apply(settings);
}

void BRXStatusView::apply(const BRXStatusViewSettings& statusViewSettings) {
    settings_ = statusViewSettings;
    setNeedsDisplay();
}

void BRXStatusView::setFrameSize(CGSize size) {
    NSView::setFrameSize(size);
    setNeedsDisplay();
}

void BRXStatusView::updateLayer() {
    // The largest square within the padding, so the mark stays round in an oblong view. A filled
    // medium one at 24 points has a symbol 24 * 0.44 = 10.56 wide, starting 6.72 from each edge.
    const CGRect disc = bounds().insetBy(settings_.padding, settings_.padding).aspectFit({1, 1});
    const CGFloat side = disc.width() * settings_.symbolRatio;
    const CGPoint origin = disc.centered({side, side}).origin;
    CGPath symbol;
    for (const auto& stroke : markOf(state_).strokes) {
        const auto placed = [&](CGPoint point) { return origin + CGPoint{point.x * side, point.y * side}; };
        // Each stroke starts with a move, which keeps the parts of a mark apart. It needs at least
        // one point.
        symbol.move(placed(stroke.front()));
        std::for_each(stroke.begin() + 1, stroke.end(), [&](CGPoint point) { symbol.addLine(placed(point)); });
    }
    CATransaction::withoutActions([&] {
        circle_->setFrame(bounds());
        // A border is stroked half on each side of its path, so the inset keeps its outer edge on
        // the disc: 0.875 for a width of 1.75.
        circle_->setPath(CGPath::ellipse(disc.insetBy(settings_.borderWidth / 2, settings_.borderWidth / 2)));
        circle_->setFillColor(settings_.backgroundColor);
        circle_->setStrokeColor(settings_.borderColor);
        circle_->setLineWidth(settings_.borderWidth);
        symbol_->setFrame(bounds());
        symbol_->setPath(symbol);
        symbol_->setStrokeColor(settings_.symbolColor);
        symbol_->setLineWidth(settings_.symbolWidth * markOf(state_).weight);
    });
}

bool BRXStatusView::isAnimating() const {
    return symbol_->animationForKey(animationKey) != nullptr;
}

void BRXStatusView::addAnimations() {
    const auto add = [](CALayer& layer, CAKeyframeAnimation animation, std::vector<double> keyTimes) {
        animation.keyTimes = std::move(keyTimes);
        animation.duration = animationDuration;
        animation.timingFunction = CAMediaTimingFunction::easeOut();
        layer.add(animation, animationKey);
    };
    // The circle reaches full size at half of the eased time and then holds. The symbol stays
    // hidden until 0.35, so it is drawn while the circle is still growing, and both end together.
    add(*circle_, {"transform.scale", {0.6, 1.0, 1.0}}, {0, 0.5, 1});
    add(*symbol_, {"strokeEnd", {0.0, 0.0, 1.0}}, {0, 0.35, 1});
}

// A running animation is left to go on, but the handler is still called: `start` before this
// returns, and `finish` a full duration after this call, not after the animation began.
void BRXStatusView::startAnimatingWithPhaseHandler(PhaseHandler handler) {
    if (!isAnimating())
        addAnimations();
    if (!handler)
        return;
    // Captures only the handler, so the view may be gone by then.
    DispatchQueue::main().asyncAfter(animationDuration, [handler] { handler(BRXAnimationPhases::finish); });
    handler(BRXAnimationPhases::start);
}

// The layers' own values are those of the whole mark, so it shows complete at once.
void BRXStatusView::stopAnimating() {
    circle_->removeAnimation(animationKey);
    symbol_->removeAnimation(animationKey);
}

void BRXStatusView::restartAnimating() {
    // Adding under the same key replaces the running animations, which begin again. At rest
    // nothing happens.
    if (isAnimating())
        addAnimations();
}

} // namespace orvane
