#pragma once

#include "platform/core/NSNotificationCenter.h"

namespace orvane {

/// Posted when the appearance or the brand has changed, for as long as someone has the shared observer observing.
inline constexpr NSNotification::Name appAppearanceChanged = "appAppearanceChanged";

/// Posts `appAppearanceChanged`. Each start is balanced by a stop. Main thread only.
class BRXAppAppearanceObserver {
public:
    static BRXAppAppearanceObserver& shared();

    void startObserving();
    void stopObserving();

private:
    int clientCount_ = 0;
    Subscription changes_;
};

} // namespace orvane
