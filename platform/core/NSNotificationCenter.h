#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Weak.h"

#include <any>
#include <map>
#include <string>

namespace orvane {

/// Something that happened, told to whoever asked for its name.
struct NSNotification {
    using Name = std::string_view;

    Name name;
    /// The sender, if any.
    Object* object = nullptr;
    std::map<std::string, std::any, std::less<>> userInfo;
};

/// Delivers notifications at once, in the order in which the observers were added. Main thread only.
class NSNotificationCenter {
public:
    using Handler = std::function<void(const NSNotification&)>;

    static NSNotificationCenter& defaultCenter();

    /// Observes `name` from `object`, or from any sender when that is null.
    Subscription addObserver(NSNotification::Name name, const Object* object, Handler handler);
    void post(const NSNotification& notification);

private:
    std::map<std::string, CallbackList<void(const NSNotification&)>, std::less<>> observers_;
};

} // namespace orvane
