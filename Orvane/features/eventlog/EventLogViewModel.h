#pragma once

#include "Orvane/features/eventlog/EventsTopItem.h"

#include <unordered_map>

namespace orvane {

/// Feeds the event log's outline: its date rows itself, and the rows of each event through that event's provider. It
/// remembers which provider handed out each row, for as long as the row lives.
///
/// Its events are fixed: to show others, make a new model.
class EventLogViewModel final : public Object, public NSOutlineViewDataSource, public NSOutlineViewDelegate {
public:
    explicit EventLogViewModel(std::vector<Ref<EventsTopItem>> events);

    const std::vector<Ref<EventsTopItem>>& events() const { return events_; }
    bool hasAnyItems() const { return !events_.empty(); }
    /// The provider that handed out the row, or null.
    Ref<EventLogItemProviding> model(const Ref<Object>& forItem) const;

    int numberOfChildren(NSOutlineView& outlineView, const Ref<Object>& ofItem) override;
    Ref<Object> child(NSOutlineView& outlineView, int index, const Ref<Object>& ofItem) override;
    bool isItemExpandable(NSOutlineView& outlineView, const Ref<Object>& item) override;
    std::optional<CGFloat> heightOfRowByItem(NSOutlineView& outlineView, const Ref<Object>& item) override;
    /// The date rows are one kind, and the rows of events say their own.
    std::optional<RowKind> kindOfChild(NSOutlineView& outlineView, int index, const Ref<Object>& ofItem) override;
    Ref<NSView> viewForItem(NSOutlineView& outlineView, const Ref<Object>& item) override;

private:
    struct Entry {
        /// The key, which is only compared while it lives.
        Weak<Object> row;
        Ref<EventLogItemProviding> provider;
    };

    Ref<Object> remember(Ref<Object> row, EventLogItemProviding& provider);

    std::vector<Ref<EventsTopItem>> events_;
    std::unordered_map<const Object*, Entry> modelMap_;
    /// The size at which entries of released rows are next cleared away.
    std::size_t nextSweep_ = 1024;
};

} // namespace orvane
