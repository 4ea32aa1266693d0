/*
 * Keeps one callback list for each name and filters by sender inside the callback.
 */
#include "platform/core/NSNotificationCenter.h"

namespace orvane {

NSNotificationCenter& NSNotificationCenter::defaultCenter() {
    static NSNotificationCenter center;
    return center;
}

Subscription NSNotificationCenter::addObserver(NSNotification::Name name, const Object* object, Handler handler) {
    auto& observers = observers_[std::string(name)];
    if (!object)
        return observers.add(std::move(handler));
    // Held weakly, so observing doesn't keep the sender alive. Once it has ended, get() is null,
    // which the first test keeps from matching a post without a sender.
    return observers.add([sender = Weak<const Object>(object), handler = std::move(handler)](const auto& posted) {
        if (posted.object && posted.object == sender.get())
            handler(posted);
    });
}

void NSNotificationCenter::post(const NSNotification& notification) {
    // Keeps the sender alive if a handler drops its last other reference.
    const Ref<Object> sender = notification.object;
    if (const auto found = observers_.find(notification.name); found != observers_.end())
        found->second.call(notification);
}

} // namespace orvane
