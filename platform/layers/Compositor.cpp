#include "platform/layers/Compositor.h"

#include "platform/layers/animation/CATransition.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/layers/animation/PropertyAnimator.h"
#include "platform/layers/private/LayerPainter.h"

#include <algorithm>

namespace orvane {
namespace {

/// Displaying one layer may mark another. A chain longer than this goes on in the next frame.
constexpr int displayPassLimit = 8;
/// Beyond this many separate areas, one pass over their union is quicker.
constexpr std::size_t damageAreaLimit = 12;
constexpr CGRect everywhere{-1e7, -1e7, 2e7, 2e7};

} // namespace

Compositor::Compositor(Ref<CALayer> root, std::function<void()> needsFrame)
    : root_(std::move(root)), needsFrame_(std::move(needsFrame)),
      appearanceChanges_(currentAppearance::observe([this] { redisplayEverything(); })) {
    root_->compositor_ = this;
}

Compositor::~Compositor() {
    root_->compositor_ = nullptr;
}

void Compositor::setScale(CGFloat scale) {
    if (std::exchange(scale_, scale) != scale)
        redisplayEverything();
}

void Compositor::requestFrame() {
    if (!isUpdating_)
        needsFrame_();
}

void Compositor::redisplayEverything() {
    markForDisplay(*root_);
    requestFrame();
}

void Compositor::markForDisplay(CALayer& layer) {
    layer.needsDisplay_ = layer.composition_.isDirty = layer.composition_.hasDirtyDescendant = true;
    ++layer.composition_.subtreeVersion;
    layer.composition_.appearanceGeneration = currentAppearance::generation();
    for (const auto& sublayer : layer.sublayers_)
        markForDisplay(*sublayer);
    if (layer.mask_)
        markForDisplay(*layer.mask_);
}

std::vector<CGRect> Compositor::update() {
    if (std::exchange(isUpdating_, true))
        return {};
    bool isUnsettled = true;
    CATransaction::withoutActions([&] {
        for (int pass = 0; isUnsettled && pass < displayPassLimit; ++pass)
            isUnsettled = display(*root_);
    });
    const bool moves = place(*root_, {}, everywhere);
    isUpdating_ = false;

    if (!moves && !isUnsettled)
        frameTimer_ = nullptr;
    else if (!frameTimer_)
        frameTimer_ = NSTimer::scheduledRepeating(animationFrameInterval, needsFrame_);
    return std::exchange(damage_, {});
}

bool Compositor::display(CALayer& layer) {
    // A tree that was in no window when the appearance changed catches up here.
    if (layer.composition_.appearanceGeneration != currentAppearance::generation())
        markForDisplay(layer);
    bool didWork = layer.needsLayout_ || layer.needsDisplay_;
    if (layer.isHidden() || (!didWork && !layer.composition_.hasDirtyDescendant))
        return false;

    const Ref held = &layer;
    layer.layoutIfNeeded();
    if (layer.needsDisplay_) {
        layer.display();
        layer.needsDisplay_ = false;
        layer.invalidate();
    }
    for (std::size_t i = 0; i < layer.sublayers_.size(); ++i)
        didWork |= display(*layer.sublayers_[i]);
    return (layer.mask_ && display(*layer.mask_)) || didWork;
}

bool Compositor::place(CALayer& layer, const CGAffineTransform& superlayerToRoot, const CGRect& clip) {
    auto& composition = layer.composition_;
    if (!composition.isDirty && !composition.hasDirtyDescendant)
        return false;

    const CGRect oldExtent = composition.placedExtent;
    const bool changesByItself = !layer.isHidden() && layer.advanceTo(Clock::uptime());
    composition.isDirty |= changesByItself;
    composition.presentation = layer.animations_.empty() ? nullptr : layer.presentation();
    const CALayer& shown = composition.presentation ? *composition.presentation : layer;
    const bool isInTransition = layer.animationForKey(kCATransition) != nullptr;
    // A shadow cast by the sublayers changes with any of them.
    const bool changedAsAWhole = composition.isDirty || LayerPainter::castsShadowOfContent(shown);

    bool moves = false;
    composition.toSuperlayer = layer.transformToSuperlayer(shown.look_);
    composition.body = {};
    composition.wasShown = !layer.isHidden();
    if (composition.wasShown) { // Under a hidden layer the marks stay, and so ask for no more frames.
        const CGAffineTransform toRoot = composition.toSuperlayer.concatenating(superlayerToRoot);
        CGRect innerClip = changedAsAWhole ? CGRect{} : clip;
        if (shown.masksToBounds())
            innerClip = innerClip.intersection(toRoot.apply(shown.bounds()));
        addDamage(toRoot.apply(std::exchange(composition.vacated, {})).intersection(innerClip));

        composition.body = LayerPainter::ownExtent(layer, shown);
        for (const auto& sublayer : layer.sublayers_) {
            moves |= place(*sublayer, toRoot, innerClip);
            composition.body = composition.body.union_(sublayer->composition_.placedExtent);
        }
        if (layer.mask_)
            moves |= place(*layer.mask_, toRoot, innerClip);
        if (shown.masksToBounds())
            composition.body = composition.body.intersection(shown.bounds());
        composition.hasDirtyDescendant = moves;
    }
    composition.extent = isInTransition ? shown.bounds() : LayerPainter::withShadow(shown, composition.body);
    composition.placedExtent =
        composition.extent.isEmpty() ? CGRect{} : composition.toSuperlayer.apply(composition.extent);
    if (changedAsAWhole && !clip.isEmpty()) {
        addDamage(superlayerToRoot.apply(oldExtent).intersection(clip));
        addDamage(superlayerToRoot.apply(composition.placedExtent).intersection(clip));
    }

    composition.isDirty =
        (composition.wasShown || isInTransition) && (layer.hasUnfinishedAnimation() || changesByItself);
    return moves || composition.isDirty || (composition.wasShown && layer.needsDisplay_);
}

void Compositor::addDamage(const CGRect& rect) {
    if (rect.isEmpty())
        return;
    CGRect area = rect.insetBy(-1, -1).integral(); // Edges are smoothed and moved to whole pixels.
    const bool isCrowded = damage_.size() >= damageAreaLimit;
    const auto absorb = [&](const CGRect& other) {
        const bool joins = isCrowded || other.intersects(area);
        if (joins)
            area = area.union_(other);
        return joins;
    };
    while (std::erase_if(damage_, absorb) > 0) {
    }
    damage_.push_back(area);
}

void Compositor::paint(CGContext& context) const {
    LayerPainter(context).paint(*root_);
}

} // namespace orvane
