/*
 * Ties constraints to the views they relate and states their rules to the layout. Activation puts
 * the constraint in its container's list and notes it on each named view other than the container;
 * deactivation undoes both. `container_` doubles as the active flag, so it, `linkedViews_` and the
 * lists kept by the views have to change together. Activating, deactivating, and changing the
 * constant or priority while active invalidate the container's relations, and `addTo` states the
 * rule from the current values.
 */
#include "platform/views/layout/NSLayoutConstraint.h"

#include "platform/layers/animation/PropertyAnimator.h"
#include "platform/views/NSView.h"
#include "platform/views/layout/LayoutRelations.h"

#include <cmath>
#include <sstream>

namespace orvane {
namespace {

std::string describe(const NSLayoutConstraint::Item& item) {
    // Indexed by the attribute's value, so the order has to match `NSLayoutAttribute`.
    constexpr const char* names[] = {"leading", "trailing", "centerX",       "width", "top",
                                     "bottom",  "centerY",  "firstBaseline", "height"};
    return (item.view ? item.view.get()->description() : "(gone)") + '.' + names[static_cast<int>(item.attribute)];
}

} // namespace

NSLayoutConstraint::NSLayoutConstraint(Item first, NSLayoutRelation relation, std::optional<Item> second,
                                       CGFloat multiplier, CGFloat constant)
    : first_(std::move(first)), second_(std::move(second)), relation_(relation), multiplier_(multiplier),
      constant_(constant) {}

// Defined here, where `PropertyAnimator` is complete, because `unique_ptr` needs the whole type to
// delete it.
NSLayoutConstraint::~NSLayoutConstraint() = default;

void NSLayoutConstraint::activate(const NSLayoutConstraints& constraints) {
    for (const auto& constraint : constraints)
        constraint->setActive(true);
}

void NSLayoutConstraint::deactivate(const NSLayoutConstraints& constraints) {
    for (const auto& constraint : NSLayoutConstraints(constraints)) // It may be a view's own list.
        constraint->setActive(false);
}

void NSLayoutConstraint::setActive(bool active) {
    if (active == isActive())
        return;
    if (!active) {
        // The container's list may hold the last reference, and erasing it would destroy this
        // object in the middle of the call. The container is kept in a local too, since `unlink`
        // clears `container_`.
        const Ref held = this;
        NSView& container = *container_;
        unlink();
        std::erase(container.constraints_, this);
        container.invalidateLayoutRelations();
        return;
    }

    NSView *first = firstItem(), *second = secondItem();
    // A missing second item is fine, but one that was given and whose view is gone is not.
    if (!first || (second_ && !second))
        return;
    container_ = second ? first->ancestorShared(*second) : first;
    if (!container_)
        fatalError("The views of a constraint have no common ancestor: " + description());
    container_->constraints_.emplace_back(this);
    linkedViews_ = {first, second};
    // The container already has the constraint in its own list, so its slot is emptied, and
    // `addTo` reads an empty slot as the container. With a single item both slots end up null.
    for (NSView*& view : linkedViews_) {
        if (view == container_)
            view = nullptr;
        else if (view)
            view->constraintsOnAncestors_.push_back(this);
    }
    container_->invalidateLayoutRelations();
}

void NSLayoutConstraint::unlink() {
    for (NSView* view : std::exchange(linkedViews_, {})) {
        if (view)
            std::erase(view->constraintsOnAncestors_, this);
    }
    container_ = nullptr;
}

std::optional<NSLayoutAttribute> NSLayoutConstraint::secondAttribute() const {
    return second_ ? std::optional(second_->attribute) : std::nullopt;
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    if (constantAnimator_)
        constantAnimator_->cancel();
    // `exchange` returns the old value, so setting the same constant again, or changing an
    // inactive constraint, costs no new layout.
    if (std::exchange(constant_, constant) != constant && container_)
        container_->invalidateLayoutRelations();
}

void NSLayoutConstraint::setPriority(LayoutPriority priority) {
    if (std::exchange(priority_, priority) != priority && container_)
        container_->invalidateLayoutRelations();
}

void NSLayoutConstraint::Animator::setConstant(CGFloat constant) const {
    if (!constraint.constantAnimator_)
        constraint.constantAnimator_ = std::make_unique<PropertyAnimator>();
    constraint.constantAnimator_->animate(
        constraint.constant(), constant,
        [&animated = constraint](const CAValue& value) { animated.setConstant(std::get<CGFloat>(value)); });
}

void NSLayoutConstraint::addTo(LayoutRelations& relations) const {
    // A view that is being destroyed can still be laid out, but weak references no longer reach it.
    const auto view = [this](int index) { return linkedViews_[index] ? linkedViews_[index] : container_; };
    const LayoutTerm first{view(0), first_.attribute};
    // Both terms go on the left, so the second factor changes sign: top == bottom * 1 + 8 is
    // passed as top - bottom == 8.
    if (second_)
        relations.add({first, {view(1), second_->attribute, -multiplier_}}, relation_, constant_, priority_, this);
    else
        relations.add({first}, relation_, constant_, priority_, this);
}

std::string NSLayoutConstraint::description() const {
    constexpr const char* relations[] = {" <= ", " == ", " >= "};
    std::ostringstream text;
    // Relations run from -1 to 1, so adding 1 gives the index: `equal` is 0 and picks entry 1.
    text << describe(first_) << relations[static_cast<int>(relation_) + 1];
    if (!second_) {
        text << constant_;
    } else {
        text << describe(*second_);
        if (multiplier_ != 1)
            text << " * " << multiplier_;
        if (constant_ != 0)
            text << (constant_ < 0 ? " - " : " + ") << std::abs(constant_);
    }
    if (priority_ != NSLayoutPriority::required)
        text << " @" << priority_;
    return text.str();
}

Ref<NSLayoutConstraint> with(Ref<NSLayoutConstraint> constraint, LayoutPriority priority) {
    constraint->setPriority(priority);
    return constraint;
}

} // namespace orvane
