#pragma once

#include "host/Halvex/ipm/DisplayedContext.h"
#include "host/Halvex/ipm/MetadataProtocol.h"
#include "host/Halvex/reactive/Observable.h"

#include <mutex>
#include <vector>

namespace orvane {

/// The messages that can be shown in one placement, each with what its displayer keeps beside it. Any thread.
class IPMDisplayableContentPlacementStorage final : public Object {
public:
    struct Entry {
        Ref<DisplayedContext> context;
        Ref<MetadataProtocol> content;
    };

    /// In the order of insertion.
    std::vector<Entry> contents() const;
    /// Replaces an entry for the same message.
    void insert(Ref<DisplayedContext> context, Ref<MetadataProtocol> content);
    /// Takes the other's entries in place of its own.
    void replace(const IPMDisplayableContentPlacementStorage& with);
    /// Does nothing for a message that it doesn't hold.
    void remove(const MetadataProtocol& content);

    /// Fires after each change, on the thread that made it, with no lock held.
    RxObservable<>& changes() { return *changes_; }

private:
    void changed();

    // Each change edits the entries under the lock in one step, so that two threads never lose each other's edits.
    // The entries that go out are released after the lock, since they may hold the last reference to whatever watches
    // this storage.
    mutable std::mutex mutex_;
    std::vector<Entry> contents_;
    Ref<Observable<>> changes_ = make<Observable<>>();
};

} // namespace orvane
