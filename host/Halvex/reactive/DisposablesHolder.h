#pragma once

#include "host/Halvex/reactive/Disposable.h"

#include <mutex>
#include <vector>

namespace orvane {

/// Keeps a subscriber's registrations, which end with it. Any thread.
class DisposablesHolder {
public:
    void append(Disposable disposable);
    void append(std::vector<Disposable> disposables);
    /// Ends them all, oldest first. The holder can be used again.
    void disposeAll();

private:
    std::mutex mutex_;
    std::vector<Disposable> disposables_;
};

} // namespace orvane
