#include "host/Halvex/ipm/IPMDisplayableContentPlacementStorage.h"

#include <algorithm>

namespace orvane {

std::vector<IPMDisplayableContentPlacementStorage::Entry> IPMDisplayableContentPlacementStorage::contents() const {
    const std::lock_guard lock(mutex_);
    return contents_;
}

void IPMDisplayableContentPlacementStorage::insert(Ref<DisplayedContext> context, Ref<MetadataProtocol> content) {
    auto contents = this->contents();
    const auto identifier = content->identifier();
    const auto same =
        std::ranges::find_if(contents, [&](const Entry& entry) { return entry.content->identifier() == identifier; });
    if (same != contents.end())
        *same = {std::move(context), std::move(content)};
    else
        contents.push_back({std::move(context), std::move(content)});
    changed(std::move(contents));
}

void IPMDisplayableContentPlacementStorage::replace(const IPMDisplayableContentPlacementStorage& with) {
    changed(with.contents());
}

void IPMDisplayableContentPlacementStorage::remove(const MetadataProtocol& content) {
    auto contents = this->contents();
    const auto identifier = content.identifier();
    if (std::erase_if(contents, [&](const Entry& entry) { return entry.content->identifier() == identifier; }) > 0)
        changed(std::move(contents));
}

void IPMDisplayableContentPlacementStorage::changed(std::vector<Entry> contents) {
    {
        const std::lock_guard lock(mutex_);
        std::swap(contents_, contents);
    }
    // The entries that went out are released here, outside the lock, since they may hold the last reference to
    // whatever watches this storage.
    contents.clear();
    changes_->assign({});
}

} // namespace orvane
