#include "platform/layers/Compositor.h"

#include "platform/layers/animation/CATransition.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/layers/animation/PropertyAnimator.h"
#include "platform/layers/private/LayerPainter.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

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

Compositor::Changes Compositor::update() {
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
    return {std::exchange(moves_, {}), std::exchange(damage_, {})};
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
    if (!composition.isDirty && !composition.hasDirtyDescendant && !composition.isScrolled)
        return false;

    const bool isScrolled = std::exchange(composition.isScrolled, false);
    const CGAffineTransform formerToSuperlayer = composition.toSuperlayer;
    const CGRect oldExtent = composition.placedExtent;
    const bool changesByItself = !layer.isHidden() && layer.advanceTo(Clock::uptime());
    composition.isDirty |= changesByItself;
    composition.presentation = layer.animations_.empty() ? nullptr : layer.presentation();
    const CALayer& shown = composition.presentation ? *composition.presentation : layer;
    const bool isInTransition = layer.animationForKey(kCATransition) != nullptr;
    // A shadow cast by the sublayers changes with any of them.
    bool changedAsAWhole = composition.isDirty || LayerPainter::castsShadowOfContent(shown);

    bool moves = false;
    composition.toSuperlayer = layer.transformToSuperlayer(shown.look_);
    composition.body = {};
    composition.wasShown = !layer.isHidden();
    if (composition.wasShown) { // Under a hidden layer the marks stay, and so ask for no more frames.
        const CGAffineTransform toRoot = composition.toSuperlayer.concatenating(superlayerToRoot);
        // What scrolled is moved, or else repainted.
        changedAsAWhole |= isScrolled && !clip.isEmpty() &&
                           !moveScrolled(layer, formerToSuperlayer.concatenating(superlayerToRoot), toRoot, clip);
        CGRect innerClip = changedAsAWhole ? CGRect{} : clip;
        if (shown.masksToBounds())
            innerClip = innerClip.intersection(toRoot.apply(shown.bounds()));
        addDamage(toRoot.apply(std::exchange(composition.vacated, {})).intersection(innerClip));

        composition.body = LayerPainter::ownExtent(layer, shown);
        path_.emplace_back(&layer, toRoot);
        for (const auto& sublayer : layer.sublayers_) {
            moves |= place(*sublayer, toRoot, innerClip);
            composition.body = composition.body.union_(sublayer->composition_.placedExtent);
        }
        path_.pop_back();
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

namespace {

/// A transform that at most turns y over and moves.
bool isUnscaled(const CGAffineTransform& transform) {
    return transform.isAxisAligned() && std::abs(transform.a) == 1 && std::abs(transform.d) == 1;
}

/// Whether rounded corners of `radius` on `box` reach into `area`.
bool cutsCorners(const CGRect& box, CGFloat radius, const CGRect& area) {
    if (!(radius > 0))
        return false;
    for (const CGFloat x : {box.minX(), box.maxX() - radius}) {
        for (const CGFloat y : {box.minY(), box.maxY() - radius}) {
            if (area.intersects({x, y, radius, radius}))
                return true;
        }
    }
    return false;
}

/// What of `area` `moved` does not cover, in at most four pieces.
std::vector<CGRect> uncovered(const CGRect& area, const CGRect& moved) {
    const CGRect kept = area.intersection(moved);
    if (kept.isEmpty())
        return {area};
    return {{area.minX(), area.minY(), area.width(), kept.minY() - area.minY()},
            {area.minX(), kept.maxY(), area.width(), area.maxY() - kept.maxY()},
            {area.minX(), kept.minY(), kept.minX() - area.minX(), kept.height()},
            {kept.maxX(), kept.minY(), area.maxX() - kept.maxX(), kept.height()}};
}

} // namespace

bool Compositor::isPlain(const CALayer& layer) {
    return typeid(layer) == typeid(CALayer) && !layer.look_.contents;
}

// Moving is right when the layer's pixels are the same picture in another place: the layer paints only what it holds,
// which all moves, over a backdrop of one colour. What lies over it doesn't move, and is painted again where it was and
// where its pixels went.
bool Compositor::moveScrolled(CALayer& layer, const CGAffineTransform& formerToRoot, const CGAffineTransform& toRoot,
                              const CGRect& clip) {
    const CALayer& shown = layer.composition_.presentation ? *layer.composition_.presentation : layer;
    if (!isPlain(layer) || !shown.masksToBounds() || layer.mask_ || !layer.animations_.empty() ||
        !(shown.opacity() >= 1) || shown.borderWidth() > 0 || shown.shadowOpacity() > 0 || shown.cornerRadius() > 0 ||
        (layer.owner_ && layer.owner_->mayPaintLayerContent()))
        return false;
    if (!isUnscaled(toRoot) || toRoot.a != formerToRoot.a || toRoot.d != formerToRoot.d)
        return false;
    const CGPoint by = toRoot.apply(CGPoint{}) - formerToRoot.apply(CGPoint{});
    const CGRect area = toRoot.apply(shown.bounds()).intersection(clip);
    if (area.isEmpty())
        return true;
    if (std::ranges::any_of(damage_, [&](const CGRect& damage) { return damage.intersects(area); }))
        return false; // Something under it changed.

    // The backdrop: up to the first superlayer whose opaque background covers the area, nothing else may paint there.
    bool isBackedByOneColour = shown.backgroundColor().alphaComponent() >= 1;
    for (auto step = path_.rbegin(); step != path_.rend() && !isBackedByOneColour; ++step) {
        const auto& [superlayer, superlayerToRoot] = *step;
        const CALayer* child = step == path_.rbegin() ? &layer : std::prev(step)->first;
        const CALayer& look =
            superlayer->composition_.presentation ? *superlayer->composition_.presentation : *superlayer;
        if (!isPlain(*superlayer) || superlayer->mask_ || superlayer->animationForKey(kCATransition) ||
            !(look.opacity() >= 1) || (superlayer->owner_ && superlayer->owner_->mayPaintLayerContent()))
            return false;
        for (const auto& sibling : superlayer->sublayers_) {
            if (sibling.get() == child)
                break;
            if (sibling->composition_.wasShown &&
                superlayerToRoot.apply(sibling->composition_.placedExtent).intersects(area))
                return false;
        }
        const CGFloat alpha = look.backgroundColor().alphaComponent();
        const CGRect box = superlayerToRoot.apply(look.bounds());
        if (alpha > 0 && (alpha < 1 || !box.contains(area) || cutsCorners(box, look.cornerRadius(), area)))
            return false;
        isBackedByOneColour = alpha > 0;
    }
    if (!isBackedByOneColour)
        return false;

    moves_.push_back({area, by});
    for (const CGRect& strip : uncovered(area, area.offsetBy(by.x, by.y)))
        addDamage(strip);
    // Whatever is painted after the layer lies over it: the sublayers that follow it, up the path, and the borders.
    for (auto step = path_.rbegin(); step != path_.rend(); ++step) {
        const auto& [superlayer, superlayerToRoot] = *step;
        const CALayer* child = step == path_.rbegin() ? &layer : std::prev(step)->first;
        const auto after = std::ranges::find(superlayer->sublayers_, child, &Ref<CALayer>::get);
        for (auto sibling = after == superlayer->sublayers_.end() ? after : std::next(after);
             sibling != superlayer->sublayers_.end(); ++sibling)
            damageCover(**sibling, superlayerToRoot, area, by);
        if (superlayer->borderWidth() > 0) {
            const CGRect box = superlayerToRoot.apply(superlayer->bounds());
            const CGFloat width = std::ceil(superlayer->borderWidth()) + 1;
            for (const CGRect& ring : uncovered(box, box.insetBy(width, width))) {
                addDamage(ring.intersection(area));
                addDamage(ring.intersection(area).offsetBy(by.x, by.y).intersection(area));
            }
        }
    }
    return true;
}

void Compositor::damageCover(CALayer& layer, const CGAffineTransform& superlayerToRoot, const CGRect& area,
                             CGPoint move) {
    const auto& composition = layer.composition_;
    if (!composition.wasShown || !superlayerToRoot.apply(composition.placedExtent).intersects(area))
        return;
    const auto damage = [&](const CGRect& rect) {
        const CGRect inside = rect.intersection(area);
        addDamage(inside);
        addDamage(inside.offsetBy(move.x, move.y).intersection(area));
    };
    // As placed before this frame, which for a layer that has changed is not known in detail.
    const CGAffineTransform toRoot = composition.toSuperlayer.concatenating(superlayerToRoot);
    if (composition.isDirty || !isPlain(layer) || layer.mask_ || !layer.animations_.empty() || layer.opacity() < 1)
        return damage(superlayerToRoot.apply(composition.placedExtent));
    const bool paintsItself = layer.backgroundColor().alphaComponent() > 0 || layer.borderWidth() > 0 ||
                              layer.shadowOpacity() > 0 || (layer.owner_ && layer.owner_->mayPaintLayerContent());
    if (paintsItself)
        damage(toRoot.apply(LayerPainter::withShadow(layer, LayerPainter::ownExtent(layer, layer))));
    for (const auto& sublayer : layer.sublayers_)
        damageCover(*sublayer, toRoot, area, move);
}

void Compositor::addDamage(const CGRect& rect) {
    if (rect.isEmpty())
        return;
    CGRect area = rect.insetBy(-1, -1).integral(); // Edges are smoothed and moved to whole pixels.
    const bool isCrowded = damage_.size() >= damageAreaLimit;
    const auto sizeOf = [](const CGRect& box) { return box.width() * box.height(); };
    // Areas that overlap join where their union is little more than the two, and otherwise stay apart: a strip that
    // scrolls into view and a scroller beside it make an L, not the whole window.
    const auto absorb = [&](const CGRect& other) {
        const bool joins =
            isCrowded || (other.intersects(area) && sizeOf(area.union_(other)) <= sizeOf(area) + sizeOf(other));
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
