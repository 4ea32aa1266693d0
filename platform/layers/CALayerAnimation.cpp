/*
 * Keeps the animations of a layer and works out what it looks like while they run. add() stores a
 * copy of an animation, and animateChange() makes one when a property changes. presentation() then
 * builds a second layer from look_ and applies the stored animations to it, so later ones win over
 * earlier ones and look_ itself keeps the final values. Key paths tie this together: the getter
 * and setter reach the stored fields through the virtual property(), which a subclass extends with
 * its own names.
 */
#include "platform/core/runloop/DispatchQueue.h"
#include "platform/layers/CALayer.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/layers/animation/CATransition.h"
#include "platform/layers/private/LayerPainter.h"
#include "platform/layers/private/RunningAnimation.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// The components that a key path into the transform stands for.
std::vector<CGFloat*> componentsAt(std::string_view keyPath, TransformComponents& components) {
    // The pointers lead into `components`, so they are good only as long as the caller keeps it.
    if (keyPath == "transform.scale" || keyPath == "transform.scale.xy")
        return {&components.scaleX, &components.scaleY};
    if (keyPath == "transform.scale.x")
        return {&components.scaleX};
    if (keyPath == "transform.scale.y")
        return {&components.scaleY};
    if (keyPath == "transform.rotation" || keyPath == "transform.rotation.z")
        return {&components.rotation};
    if (keyPath == "transform.translation.x")
        return {&components.translationX};
    if (keyPath == "transform.translation.y")
        return {&components.translationY};
    return {};
}

} // namespace

void CALayer::RunningAnimation::stop(bool finished) {
    // Finishing and removal can both end an animation. The first call decides `finished`, and
    // later ones do nothing.
    if (std::exchange(hasStopped, true))
        return;
    if (animation->delegate) {
        // The block holds the animation itself, which may have left the layer by the time it runs.
        // The delegate is locked only then, so one that has gone meanwhile is skipped.
        DispatchQueue::main().async([stopped = animation, finished] {
            if (const auto delegate = stopped->delegate.lock())
                delegate->animationDidStop(*stopped, finished);
        });
    }
    completionToken.reset();
}

void CALayer::add(const CAAnimation& animation, std::string_view key) {
    const auto copy = animation.copy();
    // Stamped on the copy, so the caller can add the same animation again later and have it begin
    // then.
    if (copy->beginTime == 0)
        copy->beginTime = Clock::uptime();

    auto running = std::make_unique<RunningAnimation>();
    running->key = key;
    running->animation = copy;
    running->completionToken = NSAnimationContext::current().completionToken();
    // All transitions share one key, so a new one replaces the last whatever key was passed. The
    // snapshot has to be taken before that removal and before the layer changes.
    if (dynamic_cast<const CATransition*>(copy.get())) {
        running->key = kCATransition;
        if (composition_.wasShown) {
            running->previousLook = LayerPainter::snapshot(*this);
            running->isPreviousLookOpaque = LayerPainter::isOpaque(*this, *presentation());
        }
    }
    // Begun at 10 with 0.5 to run, at 10.2 it has 0.3 left. One that repeats forever gets no timer
    // and runs until it is removed.
    if (const TimeInterval remaining = copy->beginTime + copy->activeDuration() - Clock::uptime();
        !std::isinf(remaining))
        running->endTimer = NSTimer::scheduled(remaining, [this, ended = running.get()] { finish(ended); });

    // Replaces the animation under the same key. An empty key matches nothing, so animations
    // without a key run side by side.
    removeAnimation(running->key);
    animations_.push_back(std::move(running));
    invalidate();
}

// `running` must still be in the list. Erasing destroys it, so that comes last; an animation that
// is kept stays in the list as stopped.
void CALayer::finish(const RunningAnimation* running) {
    const auto found = std::ranges::find(animations_, running, &std::unique_ptr<RunningAnimation>::get);
    (*found)->stop(true);
    if (running->animation->isRemovedOnCompletion)
        animations_.erase(found);
    invalidate();
}

const CALayer::RunningAnimation* CALayer::runningAnimation(std::string_view key) const {
    const auto found = std::ranges::find(animations_, key, &RunningAnimation::key);
    return found == animations_.end() || key.empty() ? nullptr : found->get();
}

bool CALayer::hasUnfinishedAnimation() const {
    return !std::ranges::all_of(animations_, &RunningAnimation::hasStopped);
}

const CAAnimation* CALayer::animationForKey(std::string_view key) const {
    const auto* running = runningAnimation(key);
    return running ? running->animation.get() : nullptr;
}

std::size_t CALayer::animationCount() const {
    return animations_.size();
}

void CALayer::removeAnimation(std::string_view key) {
    if (const auto* running = runningAnimation(key)) {
        std::erase_if(animations_, [running](const auto& other) { return other.get() == running; });
        invalidate();
    }
}

void CALayer::removeAllAnimations() {
    if (!std::exchange(animations_, {}).empty())
        invalidate();
}

void CALayer::animateChange(std::string_view keyPath) {
    if (keyPath.empty())
        return;
    const auto& context = NSAnimationContext::current();
    // A layer that has never been placed has nowhere to move from, but it can fade in.
    const bool isGeometry = keyPath == "position" || keyPath == "bounds";
    // Where implicit animation is off, only a shown layer with no owner in a compositor's tree
    // still animates.
    const bool animates = context.allowsImplicitAnimation ? composition_.wasShown || !isGeometry
                                                          : composition_.wasShown && !owner_ && compositor();
    if (!animates || context.disablesActions || !(context.duration > 0)) {
        // An implicit animation left running would cover the new value until it ended. One added
        // explicitly under this key stays.
        if (const auto* running = runningAnimation(keyPath); running && running->isImplicit)
            removeAnimation(keyPath);
        return;
    }
    // presentation() includes animations under way, so a change in mid-flight goes on from what is
    // on screen. It starts from look_, so the new value must not be stored there yet.
    CABasicAnimation animation(std::string(keyPath), presentation()->valueForKeyPath(keyPath));
    animation.duration = context.duration;
    animation.timingFunction = context.timingFunction;
    add(animation, keyPath);
    // Relies on add() putting the new animation last.
    animations_.back()->isImplicit = true;
}

Ref<CALayer> CALayer::presentation() const {
    auto copy = copyForPresentation();
    copy->look_ = look_;
    const TimeInterval now = Clock::uptime();
    for (const auto& running : animations_) {
        // A stopped animation counts as ended whatever the clock says, so it shows only if its
        // fill mode holds the last value.
        if (const auto progress = running->animation->progressAt(running->hasStopped ? INFINITY : now))
            running->animation->apply(*copy, *progress);
    }
    return copy;
}

// presentation() copies only look_, so a subclass with further state must override this and copy
// that too.
Ref<CALayer> CALayer::copyForPresentation() const {
    return make<CALayer>();
}

// The pointer's type fixes which type of value the key path takes. An unknown name gives an empty
// Property, which reads as none and ignores writes.
CALayer::Property CALayer::property(std::string_view keyPath) {
    const std::pair<std::string_view, Property> properties[] = {
        {"opacity", &look_.opacity},
        {"position", &look_.position},
        {"position.x", &look_.position.x},
        {"position.y", &look_.position.y},
        {"bounds", &look_.bounds},
        {"bounds.size", &look_.bounds.size},
        {"transform", &look_.transform},
        {"backgroundColor", &look_.backgroundColor},
        {"cornerRadius", &look_.cornerRadius},
        {"borderWidth", &look_.borderWidth},
        {"borderColor", &look_.borderColor},
        {"shadowOpacity", &look_.shadowOpacity},
        {"shadowColor", &look_.shadowColor},
        {"shadowOffset", &look_.shadowOffset},
        {"shadowRadius", &look_.shadowRadius},
    };
    for (const auto& [name, stored] : properties) {
        if (name == keyPath)
            return stored;
    }
    return {};
}

std::optional<CAValue> CALayer::valueForKeyPath(std::string_view keyPath) const {
    TransformComponents components(look_.transform);
    // A path for both scales reads the x scale: with 2 across and 3 up, "transform.scale" gives 2.
    if (const auto parts = componentsAt(keyPath, components); !parts.empty())
        return *parts.front();
    return std::visit(
        []<class T>(T stored) -> std::optional<CAValue> {
            if constexpr (std::is_pointer_v<T>)
                return *stored;
            else
                return std::nullopt;
        },
        const_cast<CALayer*>(this)->property(keyPath)); // NOLINT(cppcoreguidelines-pro-type-const-cast): only read
}

void CALayer::setValueForKeyPath(std::string_view keyPath, const CAValue& value) {
    TransformComponents components(look_.transform);
    // Changes one part of the transform and keeps the others: setting "transform.scale" to 2 sets
    // both scales and leaves the rotation. property() knows no such path, so the visit below then
    // does nothing.
    if (const auto parts = componentsAt(keyPath, components);
        !parts.empty() && std::holds_alternative<CGFloat>(value)) {
        for (CGFloat* part : parts)
            *part = std::get<CGFloat>(value);
        look_.transform = components.combined();
    }
    std::visit(
        [&]<class T>(T stored) {
            if constexpr (std::is_pointer_v<T>) {
                // A value of another type is ignored rather than converted.
                if (const auto* matching = std::get_if<std::remove_pointer_t<T>>(&value))
                    *stored = *matching;
            }
        },
        property(keyPath));
    invalidate();
}

} // namespace orvane
