/*
 * Counts clients and keeps one subscription while there are some, turning appearance changes into
 * notifications.
 */
#include "host/BrenvaUIKit/theme/BRXAppAppearanceObserver.h"

#include "platform/graphics/NSAppearance.h"

namespace orvane {

BRXAppAppearanceObserver& BRXAppAppearanceObserver::shared() {
    static BRXAppAppearanceObserver observer;
    return observer;
}

void BRXAppAppearanceObserver::startObserving() {
    if (clientCount_++ == 0)
        changes_ =
            currentAppearance::observe([] { NSNotificationCenter::defaultCenter().post({appAppearanceChanged}); });
}

void BRXAppAppearanceObserver::stopObserving() {
    // A stop at zero is ignored, so a later start still sees 0 and subscribes.
    if (clientCount_ > 0 && --clientCount_ == 0)
        changes_ = {};
}

} // namespace orvane
