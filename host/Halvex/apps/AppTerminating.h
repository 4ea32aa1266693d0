#pragma once

#include "host/Halvex/apps/AppToTerminate.h"
#include "host/Halvex/reactive/Disposable.h"
#include "host/Halvex/reactive/Promise.h"

#include <vector>

namespace orvane {

using AppsToTerminate = std::vector<Ref<AppToTerminate>>;

/// Closes running applications for the host.
class AppTerminating {
public:
    /// `stillRunning` never fails: it gives the applications that did not close. Disposing of `cancellation` asks
    /// the work to stop, and so does dropping it.
    struct Termination {
        Ref<Promise<AppsToTerminate>> stillRunning;
        Disposable cancellation;
    };

    virtual ~AppTerminating() = default;

    virtual Termination terminate(const AppsToTerminate& apps) = 0;
};

} // namespace orvane
