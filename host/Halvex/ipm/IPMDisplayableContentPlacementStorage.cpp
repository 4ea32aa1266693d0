/*
 * Keeps a placement's entries in a list behind a mutex. Each edit moves the outgoing entries into
 * a local under the lock, frees the lock, and then tells observers through `changed`, so an
 * observer may call back into the storage.
 */
#include "host/Halvex/ipm/IPMDisplayableContentPlacementStorage.h"

#include <algorithm>

namespace orvane {

std::vector<IPMDisplayableContentPlacementStorage::Entry> IPMDisplayableContentPlacementStorage::contents() const {
    // The copy is made under the lock, so callers can walk it without holding one.
    const std::lock_guard lock(mutex_);
    return contents_;
}

void IPMDisplayableContentPlacementStorage::insert(Ref<DisplayedContext> context, Ref<MetadataProtocol> content) {
    // Read first, because `content` is moved into the entry next.
    const auto identifier = content->identifier();
    Entry entry{std::move(context), std::move(content)};
    {
        // The entry that this one replaces, if any, leaves in `entry` and is released outside the lock.
        const std::lock_guard lock(mutex_);
        // A replacement keeps its place: inserting a new B into A, B, C leaves it second.
        const auto same = std::ranges::find_if(
            contents_, [&](const Entry& held) { return held.content->identifier() == identifier; });
        if (same != contents_.end())
            std::swap(*same, entry);
        else
            contents_.push_back(std::move(entry));
    }
    changed();
}

void IPMDisplayableContentPlacementStorage::replace(const IPMDisplayableContentPlacementStorage& with) {
    if (&with == this)
        return;
    // Takes and frees the other storage's lock before this one's, so two storages replacing from
    // each other can't deadlock.
    auto contents = with.contents();
    {
        const std::lock_guard lock(mutex_);
        std::swap(contents_, contents);
    }
    // Releases the old entries before observers are told.
    contents.clear();
    changed();
}

void IPMDisplayableContentPlacementStorage::remove(const MetadataProtocol& content) {
    const auto identifier = content.identifier();
    std::vector<Entry> removed;
    {
        const std::lock_guard lock(mutex_);
        // Those that stay keep their order, and `gone` is the tail: removing B from A, B, C leaves
        // A, C.
        const auto gone = std::ranges::stable_partition(
            contents_, [&](const Entry& held) { return held.content->identifier() != identifier; });
        // Moved out first, so that `erase` has only emptied entries to destroy under the lock.
        removed.assign(std::make_move_iterator(gone.begin()), std::make_move_iterator(gone.end()));
        contents_.erase(gone.begin(), gone.end());
    }
    if (!removed.empty())
        changed();
}

void IPMDisplayableContentPlacementStorage::changed() {
    changes_->assign({});
}

} // namespace orvane
