/*
 * Keeps a getter, a setter and an animator under each key. An animation starts from what the
 * getter returns and passes its steps to the setter, and a key that was never added is a fatal
 * error.
 */
#include "host/BrenvaUIKit/animation/BRXPropertyAnimatableView.h"

#include "platform/core/Diagnostics.h"

namespace orvane {

void BRXPropertyAnimatableView::Animator::setValue(CGFloat value, const std::string& key) const {
    auto& owner = static_cast<BRXPropertyAnimatableView&>(view);
    Property& property = owner.property(key);
    // The captured reference stays valid because a map does not move its entries when others are
    // added. The weak hold on the view, which owns the map, keeps steps from reaching it
    // afterwards.
    property.animator.animate(property.getter(), value, weakly(&owner, [&property](const CAValue& step) {
                                  property.setter(std::get<CGFloat>(step));
                              }));
}

void BRXPropertyAnimatableView::addAnimatableProperty(std::string key, std::function<CGFloat()> getter,
                                                      std::function<void(CGFloat)> setter) {
    properties_[std::move(key)] = {std::move(getter), std::move(setter), {}};
}

void BRXPropertyAnimatableView::cancelAnimation(const std::string& key) {
    property(key).animator.cancel();
}

BRXPropertyAnimatableView::Property& BRXPropertyAnimatableView::property(const std::string& key) {
    const auto found = properties_.find(key);
    if (found == properties_.end())
        fatalError(className() + " has no animatable property " + key);
    return found->second;
}

} // namespace orvane
