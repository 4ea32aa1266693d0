#include "host/Halvex/reactive/DisposablesHolder.h"

namespace orvane {

void DisposablesHolder::append(Disposable disposable) {
    const std::lock_guard lock(mutex_);
    disposables_.push_back(std::move(disposable));
}

void DisposablesHolder::append(std::vector<Disposable> disposables) {
    for (Disposable& disposable : disposables)
        append(std::move(disposable));
}

void DisposablesHolder::disposeAll() {
    std::unique_lock lock(mutex_);
    auto ending = std::exchange(disposables_, {});
    lock.unlock(); // What a handler captured may use this holder as it goes.
    for (Disposable& disposable : ending)
        disposable.dispose();
}

} // namespace orvane
