/*
 * Paints a layer tree into a context, back to front, while leaving out what opaque layers in front
 * would cover. `paint` places one layer and skips it when out of view or hidden, then hands it to
 * a transition or to `paintWithEffects`, which adds opacity, mask and shadow around the body. The
 * body draws background, interior and border, and the interior calls `paint` for the sublayers.
 * Hidden and opaque areas are regions of device pixels, kept in `hidden_` and `opaqueAreas_`.
 * Extents and transforms are read from each layer's `composition_`, which must be up to date
 * before painting starts.
 */
#include "platform/layers/private/LayerPainter.h"

#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/private/RecentCache.h"
#include "platform/layers/animation/CATransition.h"
#include "platform/layers/private/RoundedClip.h"
#include "platform/layers/private/RunningAnimation.h"

#include <algorithm>
#include <cmath>
#include <ranges>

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

struct BoxShadowHash {
    std::size_t operator()(const BoxShadow::Key& key) const {
        // Only the box of the outline and the alpha of the colour are hashed beside the radius,
        // which is cheap and enough: equal keys still hash alike, and keys that differ in the rest
        // are told apart by `operator==`.
        const CGRect box = key.outline.boundingBox();
        std::size_t hash = std::hash<CGFloat>()(key.radius);
        for (const CGFloat value : {box.minX(), box.minY(), box.width(), box.height(), key.color.alpha})
            hash = hash * 31 + std::hash<CGFloat>()(value);
        return hash;
    }
};

/// The shadows of boxes that came and went, such as each sheet's: a new box of the same outline casts the same one.
RecentCache<BoxShadow::Key, CGImage, BoxShadowHash>& recentShadows() {
    static RecentCache<BoxShadow::Key, CGImage, BoxShadowHash> shadows(8 << 20);
    return shadows;
}

/// A view may draw this far outside its bounds, for the sake of letters that lean over the edge.
constexpr CGFloat overhang = 2;

CGRect withBlur(const CGRect& rect, CGFloat radius) {
    // A radius of 4 reaches 4 * 3 + 1 = 13 on each side. A negative radius counts as 0.
    const CGFloat reach = std::ceil(std::fmax(radius, 0) * 3) + 1;
    return rect.insetBy(-reach, -reach);
}

CGPoint shadowShift(const CALayer& shown, bool isFlipped) {
    return {shown.shadowOffset().width, shown.shadowOffset().height * (isFlipped ? -1 : 1)};
}

/// What `paintShape` covers in `area`, in one colour and blurred. The softer it is, the fewer pixels it needs.
CGImage renderShadow(const CALayer& shown, const CGRect& area, bool isFlipped,
                     const std::function<void(CGContext&)>& paintShape) {
    // A radius of 3 gives one pixel per unit, 12 or more gives the least of 0.25, and a sharp
    // shadow stops at 2.
    const CGFloat scale = std::clamp(3 / std::fmax(shown.shadowRadius(), 0.1), 0.25, 2.0);
    const CGSize pixels{std::ceil(area.width() * scale), std::ceil(area.height() * scale)};
    const CGImage shape = CGContext::render(pixels, 1, [&](CGContext& context) {
        context.orient(isFlipped, {{}, pixels});
        // The pixel counts were rounded up, so the scale is taken from them anew and the area
        // fills the picture exactly.
        context.scaleBy(pixels.width / area.width(), pixels.height / area.height());
        context.translateBy(-area.minX(), -area.minY());
        paintShape(context);
        // Filling with sourceIn keeps the coverage of the shape and replaces its colours by the
        // shadow's.
        context.setBlendMode(CGBlendMode::sourceIn);
        context.setFillColor(shown.shadowColor());
        context.fill(area);
    });
    return shape.blurred(shown.shadowRadius() * scale);
}

/// The whole device pixels that `rect` comes to, as `CGContext::alignedToPixels` moves it onto them.
QRect pixelsOf(const CGAffineTransform& toDevice, const CGRect& rect) {
    const auto nearest = [](CGFloat value) { return static_cast<int>(std::floor(value + 0.5001)); };
    const CGRect exact = toDevice.apply(rect);
    // Edges are rounded, not sizes, so that rects sharing an edge still meet. A rect from 3.1 to
    // 3.4 would come to no pixels and gets one.
    const QPoint corner(nearest(exact.minX()), nearest(exact.minY()));
    return {corner,
            QSize(std::max(nearest(exact.maxX()) - corner.x(), 1), std::max(nearest(exact.maxY()) - corner.y(), 1))};
}

bool isWhollyIn(const QRect& area, const QRegion& hidden) {
    return !hidden.isEmpty() && (QRegion(area) - hidden).isEmpty();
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
    // The box grows on both sides of each axis, so it holds the body as well as its shadow and
    // needs no regard for flipping. Radius 4 with an offset of (0, -3) adds 13 across and 16 up
    // and down.
    return withBlur(body, shown.shadowRadius()).insetBy(-std::abs(shift.x), -std::abs(shift.y));
}

bool LayerPainter::castsShadowOfContent(const CALayer& shown) {
    return shown.shadowOpacity() > 0 && shown.backgroundColor().alphaComponent() == 0;
}

// Draws the layer by itself with its bounds filling the picture. `paintWithEffects` is called
// directly, so neither its place in the superlayer nor a running transition enters the picture.
// `currentLookIfStill` depends on that, as going through `paint` would lead back here.
CGImage LayerPainter::snapshot(CALayer& layer) {
    const CGRect bounds = layer.bounds();
    return CGContext::render(bounds.size, layer.contentsScale(), [&](CGContext& context) {
        context.orient(layer.isFlipped(), {{}, bounds.size});
        context.translateBy(-bounds.minX(), -bounds.minY());
        LayerPainter(context).paintWithEffects(layer, *layer.presentation());
    });
}

void LayerPainter::paint(CALayer& layer) {
    paint(layer, hidden_);
}

void LayerPainter::paint(CALayer& layer, const QRegion& hidden) {
    const auto& composition = layer.composition_;
    const CGContext::SavedState saved(context_);
    // Tested before the layer's transform is added, since the extent is in the superlayer's
    // coordinates.
    if (!composition.placedExtent.intersects(context_.boundingBoxOfClipPath()) ||
        isWhollyIn(context_.canvas().devicePixels(composition.placedExtent), hidden))
        return;
    const QRegion outer = std::exchange(hidden_, hidden);
    const Ref<CALayer> shown = composition.presentation ? composition.presentation : &layer;
    context_.concatenate(composition.toSuperlayer);
    context_.setFlipped(layer.isFlipped());
    if (const auto* transition = layer.runningAnimation(kCATransition))
        paintTransition(layer, *shown, *transition);
    else
        paintWithEffects(layer, *shown);
    hidden_ = outer;
}

// Tells whether the background alone fills the bounds with opaque pixels. Content is not looked
// at, so a picture without a background counts as see-through, which costs painting time but
// leaves no hole.
bool LayerPainter::isOpaque(const CALayer& layer, const CALayer& shown) {
    return !shown.isHidden() && shown.opacity() >= 1 && !layer.mask_ && shown.backgroundColor().alphaComponent() >= 1 &&
           (!(shown.cornerRadius() > 0) || shown.maskedCorners() == CACornerMask{}) && !shown.bounds().isEmpty();
}

const QRegion& LayerPainter::opaqueArea(CALayer& layer, const CGAffineTransform& superlayerToDevice) {
    const CGAffineTransform placed = layer.composition_.toSuperlayer.concatenating(superlayerToDevice);
    // An area is reused for the same transform only. Nothing else is compared, so a painter must
    // not be kept across changes to the layers it has seen.
    const auto [found, isNew] = opaqueAreas_.try_emplace(&layer);
    auto& [toDevice, area] = found->second; // Stays in place while others are added.
    if (!isNew && toDevice == placed)
        return area;
    toDevice = placed;
    // Cleared before the early returns below, so that these report nothing opaque instead of the
    // area for the former transform.
    area = {};
    const CALayer& shown = layer.composition_.presentation ? *layer.composition_.presentation : layer;
    // A hidden layer can still show its previous look while a transition runs.
    if (shown.isHidden() && !layer.runningAnimation(kCATransition))
        return area;
    // A region of whole pixels cannot follow slanted edges, and a mask or an opacity below 1 may
    // let through what lies behind.
    if (!(shown.opacity() >= 1) || layer.mask_ || !placed.isAxisAligned() || !placed.isInvertible())
        return area;
    const QRect box = pixelsOf(placed, shown.bounds());
    if (const auto* running = layer.runningAnimation(kCATransition)) {
        const auto* transition = dynamic_cast<const CATransition*>(running->animation.get());
        const auto progress = running->animation->progressAt(Clock::uptime());
        if (!transition || !progress)
            return area;
        for (const Piece& piece : piecesOf(shown, *running, layer.isFlipped(), *progress)) {
            const CGImage* look = piece.isPrevious ? &running->previousLook : nullptr;
            const QRect drawn = pixelsOf(placed, shown.bounds().offsetBy(piece.offset.x, piece.offset.y));
            // A previous look must be opaque and land on its pixels one to one to count. In a push
            // at 0.5, both looks may count and together cover the box.
            const bool isWhole = look ? running->isPreviousLookOpaque && look->width() == drawn.width() &&
                                            look->height() == drawn.height()
                                      : isOpaque(layer, shown);
            if (piece.alpha >= 1 && isWhole)
                area += drawn & box;
        }
    } else {
        if (isOpaque(layer, shown))
            area = box;
        QRegion inside = box;
        if (shown.cornerRadius() > 0) { // Rounded corners cut into what they clip.
            const int radius = static_cast<int>(std::ceil(shown.cornerRadius() * context_.scale()));
            // Two crossing boxes leave out a square at each corner: radius 20 in 200 by 120 pixels
            // gives 160 by 120 and 200 by 80.
            inside = QRegion(box.adjusted(radius, 0, -radius, 0)) + box.adjusted(0, radius, 0, -radius);
        }
        for (const auto& sublayer : layer.sublayers_) {
            const QRegion& inner = opaqueArea(*sublayer, placed);
            area += shown.masksToBounds() ? inner & inside : inner;
        }
    }
    area &= context_.canvas().state.clip;
    return area;
}

std::vector<LayerPainter::Piece> LayerPainter::piecesOf(const CALayer& shown, const CALayer::RunningAnimation& running,
                                                        bool isFlipped, CGFloat progress) {
    const auto* transition = dynamic_cast<const CATransition*>(running.animation.get());
    const CGRect bounds = shown.bounds();
    const CGFloat up = isFlipped ? -bounds.height() : bounds.height();
    // In the order of CATransitionSubtype, whose value is the index.
    const CGPoint sides[] = {{-bounds.width(), 0}, {bounds.width(), 0}, {0, up}, {0, -up}};
    const CGPoint side = sides[static_cast<int>(transition->subtype.value_or(CATransitionSubtype::fromLeft))];
    // The two looks stay one side apart: at 0.25 from the left with a width of 400, the new one is
    // at -300 and the old one at 100.
    const CGPoint entering{side.x * (1 - progress), side.y * (1 - progress)};
    const CGPoint leaving = entering - side;

    // A side that shows nothing costs nothing: a layer that enters has no previous look, and one that leaves is hidden.
    std::vector<Piece> pieces;
    const auto add = [&](bool isPrevious, CGPoint offset, CGFloat alpha) {
        if ((isPrevious ? static_cast<bool>(running.previousLook) : !shown.isHidden()) && alpha > 0)
            pieces.push_back({isPrevious, offset, alpha});
    };
    // What stays in place fades, since it may show through what moves over it.
    switch (transition->type) {
    // Pieces are listed back to front, which is the order they are painted in.
    case CATransitionType::fade: add(false, {}, progress), add(true, {}, 1 - progress); break;
    case CATransitionType::moveIn: add(true, {}, 1 - progress), add(false, entering, 1); break;
    case CATransitionType::push: add(true, leaving, 1), add(false, entering, 1); break;
    case CATransitionType::reveal: add(false, {}, progress), add(true, leaving, 1); break;
    }
    return pieces;
}

void LayerPainter::paintTransition(CALayer& layer, const CALayer& shown, const CALayer::RunningAnimation& running) {
    const auto* transition = dynamic_cast<const CATransition*>(running.animation.get());
    const auto progress = running.animation->progressAt(Clock::uptime());
    if (!transition || !progress)
        return paintWithEffects(layer, shown);

    const CGRect bounds = shown.bounds();
    // An opaque picture drawn whole is copied, not blended.
    const auto drawLook = [&](const CGImage& look, bool isOpaqueLook, const CGRect& rect, CGFloat alpha) {
        const CGContext::SavedState saved(context_);
        context_.setAlpha(context_.alpha() * alpha);
        const QRect pixels = pixelsOf(context_.canvas().state.toDevice, rect);
        // Copying replaces what is there, so it needs full alpha, and the picture must match the
        // pixels one to one.
        if (isOpaqueLook && context_.alpha() >= 1 && look.width() == pixels.width() && look.height() == pixels.height())
            context_.setBlendMode(CGBlendMode::copy);
        context_.draw(look, rect);
    };
    const auto paintPrevious = [&](CGPoint offset, CGFloat alpha) {
        drawLook(running.previousLook, running.isPreviousLookOpaque,
                 context_.alignedToPixels(bounds.offsetBy(offset.x, offset.y)), alpha);
    };
    const auto paintCurrent = [&](CGPoint offset, CGFloat alpha) {
        // What stays still is drawn once and then only moved, as what it was is.
        if (const CGImage* still = currentLookIfStill(layer, running))
            return drawLook(*still, isOpaque(layer, shown),
                            context_.alignedToPixels(bounds.offsetBy(offset.x, offset.y)), alpha);
        const CGContext::SavedState saved(context_);
        // The shift is the difference of two aligned boxes, so the live drawing moves by whole
        // pixels and lands where a picture of it would.
        const CGPoint aligned = context_.alignedToPixels(bounds.offsetBy(offset.x, offset.y)).origin -
                                context_.alignedToPixels(bounds).origin;
        context_.translateBy(aligned.x, aligned.y);
        if (alpha >= 1)
            return paintWithEffects(layer, shown);
        context_.setAlpha(context_.alpha() * alpha);
        // Flattened first, so that overlapping parts fade as one and do not show through each
        // other.
        context_.drawTransparencyLayer(bounds, [&] { paintWithEffects(layer, shown); });
    };
    const auto paintPiece = [&](const Piece& piece) {
        if (piece.isPrevious)
            paintPrevious(piece.offset, piece.alpha);
        else
            paintCurrent(piece.offset, piece.alpha);
    };

    const std::vector<Piece> pieces = piecesOf(shown, running, context_.isFlipped(), *progress);
    context_.clip(bounds);
    if (transition->type != CATransitionType::fade) {
        for (const Piece& piece : pieces)
            paintPiece(piece);
        return;
    }
    context_.drawTransparencyLayer(bounds, [&] {
        for (const Piece& piece : pieces) {
            if (piece.isPrevious) {
                // Halfway, two opaque looks drawn one over the other would cover 0.5 + 0.5 * 0.5 =
                // 0.75 and let the background through. Adding gives 0.5 + 0.5 = 1. The outer
                // transparency layer keeps the sum to these two and off the background.
                context_.setBlendMode(CGBlendMode::plusLighter);
                context_.drawTransparencyLayer(bounds, [&] { paintPiece(piece); });
            } else {
                paintPiece(piece);
            }
        }
    });
}

const CGImage* LayerPainter::currentLookIfStill(CALayer& layer, const CALayer::RunningAnimation& running) {
    // Passes itself along in order to recurse. Masks are checked too, down to their own sublayers,
    // since one that moves changes the look as well.
    const auto isStill = [](const auto& isStill, const CALayer& inner) -> bool {
        for (const auto& sublayer : inner.sublayers_) {
            if (sublayer->hasUnfinishedAnimation() || !isStill(isStill, *sublayer))
                return false;
        }
        return !inner.mask_ || (!inner.mask_->hasUnfinishedAnimation() && isStill(isStill, *inner.mask_));
    };
    // The one animation allowed on the layer is the transition itself, as another could alter the
    // look from frame to frame.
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
    // Opacity applies to the gathered result, so a background does not show through its own
    // sublayers at 0.5. The mask comes last and cuts the shadow too.
    context_.drawTransparencyLayer(area, [&] {
        paintAll();
        if (layer.mask_)
            keepOnly(area, [&] { paint(*layer.mask_); });
    });
}

// destinationIn multiplies what is already drawn by the mask's alpha, and clears it where the mask
// draws nothing. This must be called inside a transparency layer, or it would also erase what lies
// behind.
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
        // `paintBody` leaves out this layer's own shadow, which would otherwise call itself
        // without end. This picture is made anew at each paint, as there is no key for content.
        image = renderShadow(shown, area, isFlipped,
                             [&](CGContext& context) { LayerPainter(context).paintBody(layer, shown); });
    } else {
        auto& cached = layer.composition_.shadow;
        BoxShadow::Key key{shown.outline(shown.bounds()), shown.shadowColor().resolved(), shown.shadowRadius(),
                           isFlipped};
        if (!cached || cached->key != key) {
            if (auto recent = recentShadows().find(key)) {
                image = std::move(*recent);
            } else {
                image = renderShadow(shown, area, isFlipped,
                                     [&](CGContext& context) { context.fill(key.outline, CGColor::black()); });
                recentShadows().insert(key, image, 4 * static_cast<std::size_t>(image.width() * image.height()));
            }
            cached = std::make_shared<BoxShadow>(std::move(key), image);
        }
        image = cached->image;
    }

    const CGContext::SavedState saved(context_);
    const CGPoint shift = shadowShift(shown, isFlipped);
    // The box was filled with opaque black, so the background's alpha is applied here: shadow
    // opacity 0.5 with a background of 0.8 draws at 0.4. Content already carries its own alpha.
    context_.setAlpha(context_.alpha() * shown.shadowOpacity() *
                      (isOfContent ? 1 : shown.backgroundColor().alphaComponent()));
    context_.draw(image, area.offsetBy(shift.x, shift.y));
}

void LayerPainter::paintBody(CALayer& layer, const CALayer& shown) {
    const bool isRounded = shown.cornerRadius() > 0;
    // Background, clip and border share this aligned box so that their edges fall on the same
    // pixels.
    const CGRect box = context_.alignedToPixels(shown.bounds());
    const CGContext::Canvas& canvas = context_.canvas();
    // Speaks for the layer's own drawing only: sublayers may reach beyond it and are tested one by
    // one.
    const bool isOwnHidden = isWhollyIn(canvas.devicePixels(ownExtent(layer, shown)), hidden_);
    if (shown.backgroundColor().alphaComponent() > 0 && !isOwnHidden) {
        if (isRounded) {
            context_.fill(shown.outline(box), shown.backgroundColor());
        } else {
            // Only what nothing over it hides.
            const QRect whole = canvas.devicePixels(box);
            const QRegion seen = QRegion(whole) - hidden_;
            const CGContext::SavedState saved(context_);
            context_.setFillColor(shown.backgroundColor());
            if (seen == QRegion(whole)) {
                context_.fill(box);
            } else {
                const CGAffineTransform toUser = canvas.state.toDevice.inverted();
                for (const QRect& part : seen) {
                    const CGContext::SavedState clipped(context_);
                    context_.clip(toUser.apply(fromQt(QRectF(part))));
                    context_.fill(box);
                }
            }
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

    // Drawn after the interior and outside its clip, so the border lies over the sublayers.
    if (shown.borderWidth() > 0 && shown.borderColor().alphaComponent() > 0 && !isOwnHidden) {
        const CGFloat scale = context_.scale();
        CGPath ring = shown.outline(box);
        // The inner outline is inset by whole pixels, at least one: at scale 2, a width of 1 gives
        // 2 pixels and 0.25 gives 1. Even-odd filling leaves just the ring between the outlines.
        ring.addPath(shown.outline(box, std::max(std::floor(shown.borderWidth() * scale + 0.49), 1.0) / scale));
        context_.fill(ring, shown.borderColor(), CGPathFillRule::evenOdd);
    }
}

void LayerPainter::paintInterior(CALayer& layer, const CALayer& shown) {
    const bool isOwnHidden = isWhollyIn(context_.canvas().devicePixels(ownExtent(layer, shown)), hidden_);
    if (!isOwnHidden) {
        const CGContext::SavedState saved(context_);
        shown.paintContent(context_);
    }
    if (layer.delegateDrawing_ && !isOwnHidden)
        context_.draw(layer.delegateDrawing_, context_.alignedToPixels(shown.bounds()));
    if (layer.owner_ && !shown.bounds().isEmpty() && !isOwnHidden) {
        const CGContext::SavedState saved(context_);
        const NSGraphicsContext current(context_);
        context_.clip(shown.bounds().insetBy(-overhang, -overhang));
        layer.owner_->paintLayerContent(context_);
    }

    // Each sublayer is hidden by what lies over its superlayer and by the opaque sublayers after it.
    const CGRect visible = context_.boundingBoxOfClipPath();
    std::vector<std::pair<Ref<CALayer>, QRegion>> inView;
    for (const auto& sublayer : layer.sublayers_) {
        if (sublayer->composition_.placedExtent.intersects(visible))
            inView.emplace_back(sublayer, QRegion());
    }
    // Walked from front to back, so each sublayer takes what has gathered so far before adding its
    // own area: of A, B and C, C starts with `hidden_`, B has C's area as well, and A has both.
    // Painting runs the other way and so needs a second pass.
    QRegion above = hidden_;
    for (auto& [sublayer, hidden] : std::views::reverse(inView)) {
        hidden = above;
        above += opaqueArea(*sublayer, context_.canvas().state.toDevice);
    }
    for (const auto& [sublayer, hidden] : inView)
        paint(*sublayer, hidden);
}

} // namespace orvane
