#pragma once

#include "host/Halvex/reactive/Observable.h"
#include "platform/core/files/URL.h"

namespace orvane {

/// Hears of the addresses of the application's own scheme that the desktop hands to it, such as the browser's return
/// from a sign-in.
class CustomURLWatching : public Object {
public:
    /// The latest such address, published on the main thread each time one arrives, also when it is the same again.
    virtual RxObservable<std::optional<URL>>& url() = 0;
};

} // namespace orvane
