#include "platform/layers/private/LayerPainter.h"

#include "platform/graphics/NSGraphicsContext.h"
#include "platform/layers/animation/CATransition.h"
#include "platform/layers/private/RoundedClip.h"
#include "platform/layers/private/RunningAnimation.h"

#include <algorithm>
#include <cmath>

namespace orvane {

/// The blurred outline of a layer's background, kept because blurring is slow.
struct BoxShadow {
    struct Key {
        CGPath outline;
        NSColor::Components color;
        CGFloat radius;
        bool isFlipped;
        bool operator==(const Key&) const = default;
    };

    Key key;
    CGImage image;
};

namespace {

/// A view may draw this far outside its bounds, for the sake of letters that lean over the edge.
constexpr CGFloat overhang = 2;

CGRect withBlur(const CGRect& rect, CGFloat radius) {
    const CGFloat reach = std::ceil(std::fmax(radius, 0) * 3) + 1;
    return rect.insetBy(-reach, -reach);
}

CGPoint shadowShift(const CALayer& shown, bool isFlipped) {
    return {shown.shadowOffset().width, shown.shadowOffset().height * (isFlipped ? -1 : 1)};
}

/// What `paintShape` covers in `area`, in one colour and blurred. The softer it is, the fewer pixels it needs.
CGImage renderShadow(const CALayer& shown, const CGRect& area, bool isFlipped,
                     const std::function<void(CGContext&)>& paintShape) {
    const CGFloat scale = std::clamp(3 / std::fmax(shown.shadowRadius(), 0.1), 0.25, 2.0);
    const CGSize pixels{std::ceil(area.width() * scale), std::ceil(area.height() * scale)};
    const CGImage shape = CGContext::render(pixels, 1, [&](CGContext& context) {
        context.orient(isFlipped, {{}, pixels});
        context.scaleBy(pixels.width / area.width(), pixels.height / area.height());
        context.translateBy(-area.minX(), -area.minY());
        paintShape(context);
        context.setBlendMode(CGBlendMode::sourceIn);
        context.setFillColor(shown.shadowColor());
        context.fill(area);
    });
    return shape.blurred(shown.shadowRadius() * scale);
}

} // namespace

LayerPainter::LayerPainter(CGContext& context) : context_(context) {}

CGRect LayerPainter::ownExtent(const CALayer& layer, const CALayer& shown) {
    const bool overhangs = layer.owner_ && !shown.bounds().isEmpty();
    return (overhangs ? shown.bounds().insetBy(-overhang, -overhang) : shown.bounds()).union_(shown.contentExtent());
}

CGRect LayerPainter::withShadow(const CALayer& shown, const CGRect& body) {
    if (!(shown.shadowOpacity() > 0) || body.isEmpty())
        return body;
    const CGPoint shift = shadowShift(shown, false);
    return withBlur(body, shown.shadowRadius()).insetBy(-std::abs(shift.x), -std::abs(shift.y));
}

bool LayerPainter::castsShadowOfContent(const CALayer& shown) {
    return shown.shadowOpacity() > 0 && shown.backgroundColor().alphaComponent() == 0;
}

CGImage LayerPainter::snapshot(CALayer& layer) {
    const CGRect bounds = layer.bounds();
    return CGContext::render(bounds.size, layer.contentsScale(), [&](CGContext& context) {
        context.orient(layer.isFlipped(), {{}, bounds.size});
        context.translateBy(-bounds.minX(), -bounds.minY());
        LayerPainter(context).paintWithEffects(layer, *layer.presentation());
    });
}

void LayerPainter::paint(CALayer& layer) {
    const auto& composition = layer.composition_;
    const CGContext::SavedState saved(context_);
    if (!composition.placedExtent.intersects(context_.boundingBoxOfClipPath()))
        return;
    const Ref<CALayer> shown = composition.presentation ? composition.presentation : &layer;
    context_.concatenate(composition.toSuperlayer);
    context_.setFlipped(layer.isFlipped());
    if (const auto* transition = layer.runningAnimation(kCATransition))
        paintTransition(layer, *shown, *transition);
    else
        paintWithEffects(layer, *shown);
}

void LayerPainter::paintTransition(CALayer& layer, const CALayer& shown, const CALayer::RunningAnimation& running) {
    const auto* transition = dynamic_cast<const CATransition*>(running.animation.get());
    const auto progress = running.animation->progressAt(Clock::uptime());
    if (!transition || !progress)
        return paintWithEffects(layer, shown);

    const CGRect bounds = shown.bounds();
    // A side that shows nothing costs nothing: a layer that enters has no previous look, and one that leaves is hidden.
    const auto paintPrevious = [&](CGPoint offset, CGFloat alpha) {
        if (!running.previousLook || !(alpha > 0))
            return;
        const CGContext::SavedState saved(context_);
        context_.setAlpha(context_.alpha() * alpha);
        context_.draw(running.previousLook, context_.alignedToPixels(bounds.offsetBy(offset.x, offset.y)));
    };
    const auto paintCurrent = [&](CGPoint offset, CGFloat alpha) {
        if (shown.isHidden() || !(alpha > 0))
            return;
        // What stays still is drawn once and then only moved, as what it was is.
        if (const CGImage* still = currentLookIfStill(layer, running)) {
            const CGContext::SavedState saved(context_);
            context_.setAlpha(context_.alpha() * alpha);
            return context_.draw(*still, context_.alignedToPixels(bounds.offsetBy(offset.x, offset.y)));
        }
        const CGContext::SavedState saved(context_);
        const CGPoint aligned = context_.alignedToPixels(bounds.offsetBy(offset.x, offset.y)).origin -
                                context_.alignedToPixels(bounds).origin;
        context_.translateBy(aligned.x, aligned.y);
        if (alpha >= 1)
            return paintWithEffects(layer, shown);
        context_.setAlpha(context_.alpha() * alpha);
        context_.drawTransparencyLayer(bounds, [&] { paintWithEffects(layer, shown); });
    };

    const CGFloat up = context_.isFlipped() ? -bounds.height() : bounds.height();
    const CGPoint sides[] = {{-bounds.width(), 0}, {bounds.width(), 0}, {0, up}, {0, -up}};
    const CGPoint side = sides[static_cast<int>(transition->subtype.value_or(CATransitionSubtype::fromLeft))];
    const CGPoint entering{side.x * (1 - *progress), side.y * (1 - *progress)};
    const CGPoint leaving = entering - side;

    // What stays in place fades, since it may show through what moves over it.
    context_.clip(bounds);
    switch (transition->type) {
    case CATransitionType::fade:
        return context_.drawTransparencyLayer(bounds, [&] {
            paintCurrent({}, *progress);
            context_.setBlendMode(CGBlendMode::plusLighter);
            context_.drawTransparencyLayer(bounds, [&] { paintPrevious({}, 1 - *progress); });
        });
    case CATransitionType::moveIn: paintPrevious({}, 1 - *progress); return paintCurrent(entering, 1);
    case CATransitionType::push: paintPrevious(leaving, 1); return paintCurrent(entering, 1);
    case CATransitionType::reveal: paintCurrent({}, *progress); return paintPrevious(leaving, 1);
    }
}

const CGImage* LayerPainter::currentLookIfStill(CALayer& layer, const CALayer::RunningAnimation& running) {
    const auto isStill = [](const auto& isStill, const CALayer& inner) -> bool {
        for (const auto& sublayer : inner.sublayers_) {
            if (sublayer->hasUnfinishedAnimation() || !isStill(isStill, *sublayer))
                return false;
        }
        return !inner.mask_ || (!inner.mask_->hasUnfinishedAnimation() && isStill(isStill, *inner.mask_));
    };
    if (layer.animations_.size() != 1 || !isStill(isStill, layer))
        return nullptr;
    const std::pair version{layer.composition_.subtreeVersion, currentAppearance::generation()};
    if (running.currentLookVersion != version) {
        running.currentLook = snapshot(layer);
        running.currentLookVersion = version;
    }
    return &running.currentLook;
}

void LayerPainter::paintWithEffects(CALayer& layer, const CALayer& shown) {
    if (shown.isHidden() || !(shown.opacity() > 0))
        return;
    const auto paintAll = [&] {
        paintShadow(layer, shown);
        paintBody(layer, shown);
    };
    if (shown.opacity() >= 1 && !layer.mask_)
        return paintAll();

    const CGRect area = withShadow(shown, layer.composition_.body).insetBy(-1, -1);
    const CGContext::SavedState saved(context_);
    context_.setAlpha(context_.alpha() * shown.opacity());
    context_.drawTransparencyLayer(area, [&] {
        paintAll();
        if (layer.mask_)
            keepOnly(area, [&] { paint(*layer.mask_); });
    });
}

void LayerPainter::keepOnly(const CGRect& area, const std::function<void()>& paintMask) {
    const CGContext::SavedState saved(context_);
    context_.setBlendMode(CGBlendMode::destinationIn);
    context_.drawTransparencyLayer(area, paintMask);
}

void LayerPainter::paintShadow(CALayer& layer, const CALayer& shown) {
    if (!(shown.shadowOpacity() > 0) || layer.composition_.body.isEmpty())
        return;
    const bool isFlipped = context_.isFlipped();
    const bool isOfContent = castsShadowOfContent(shown);
    const CGRect area = withBlur(isOfContent ? layer.composition_.body : shown.bounds(), shown.shadowRadius());
    CGImage image;
    if (isOfContent) {
        image = renderShadow(shown, area, isFlipped,
                             [&](CGContext& context) { LayerPainter(context).paintBody(layer, shown); });
    } else {
        auto& cached = layer.composition_.shadow;
        BoxShadow::Key key{shown.outline(shown.bounds()), shown.shadowColor().resolved(), shown.shadowRadius(),
                           isFlipped};
        if (!cached || cached->key != key) {
            image = renderShadow(shown, area, isFlipped,
                                 [&](CGContext& context) { context.fill(key.outline, CGColor::black()); });
            cached = std::make_shared<BoxShadow>(std::move(key), image);
        }
        image = cached->image;
    }

    const CGContext::SavedState saved(context_);
    const CGPoint shift = shadowShift(shown, isFlipped);
    context_.setAlpha(context_.alpha() * shown.shadowOpacity() *
                      (isOfContent ? 1 : shown.backgroundColor().alphaComponent()));
    context_.draw(image, area.offsetBy(shift.x, shift.y));
}

void LayerPainter::paintBody(CALayer& layer, const CALayer& shown) {
    const bool isRounded = shown.cornerRadius() > 0;
    const CGRect box = context_.alignedToPixels(shown.bounds());
    if (shown.backgroundColor().alphaComponent() > 0) {
        if (isRounded) {
            context_.fill(shown.outline(box), shown.backgroundColor());
        } else {
            const CGContext::SavedState saved(context_);
            context_.setFillColor(shown.backgroundColor());
            context_.fill(box);
        }
    }

    if (!shown.masksToBounds()) {
        paintInterior(layer, shown);
    } else {
        const CGContext::SavedState saved(context_);
        context_.clip(box);
        if (isRounded)
            paintInsideCorners(context_, shown.outline(box), shown.cornerRadius(),
                               [&] { paintInterior(layer, shown); });
        else
            paintInterior(layer, shown);
    }

    if (shown.borderWidth() > 0 && shown.borderColor().alphaComponent() > 0) {
        const CGFloat scale = context_.scale();
        CGPath ring = shown.outline(box);
        ring.addPath(shown.outline(box, std::max(std::floor(shown.borderWidth() * scale + 0.49), 1.0) / scale));
        context_.fill(ring, shown.borderColor(), CGPathFillRule::evenOdd);
    }
}

void LayerPainter::paintInterior(CALayer& layer, const CALayer& shown) {
    {
        const CGContext::SavedState saved(context_);
        shown.paintContent(context_);
    }
    if (layer.delegateDrawing_)
        context_.draw(layer.delegateDrawing_, context_.alignedToPixels(shown.bounds()));
    if (layer.owner_ && !shown.bounds().isEmpty()) {
        const CGContext::SavedState saved(context_);
        const NSGraphicsContext current(context_);
        context_.clip(shown.bounds().insetBy(-overhang, -overhang));
        layer.owner_->paintLayerContent(context_);
    }

    const CGRect visible = context_.boundingBoxOfClipPath();
    for (std::size_t i = 0; i < layer.sublayers_.size(); ++i) {
        if (layer.sublayers_[i]->composition_.placedExtent.intersects(visible))
            paint(*layer.sublayers_[i]);
    }
}

} // namespace orvane
