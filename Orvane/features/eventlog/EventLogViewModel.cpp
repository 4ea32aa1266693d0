/*
 * Joins a list of date rows and events into one outline tree. At the top level, child() hands out
 * a date row as it is, but for an event it hands out the first root row of the provider and notes
 * in modelMap_ where it came from. Later questions about that row, and about rows below it, find
 * the provider through model() and are passed on. A row must therefore have come from child()
 * before the other methods can answer for it.
 */
#include "Orvane/features/eventlog/EventLogViewModel.h"

#include "Orvane/features/eventlog/EventLogDateRowView.h"
#include "UIToolKit/ReusableView.h"
#include "host/Halvex/utilities/Dates.h"

namespace orvane {

EventLogViewModel::EventLogViewModel(std::vector<Ref<EventsTopItem>> events) : events_(std::move(events)) {
    // Counts events_, since the parameter has been moved from by now.
    modelMap_.reserve(events_.size());
}

Ref<EventLogItemProviding> EventLogViewModel::model(const Ref<Object>& forItem) const {
    const auto found = forItem ? modelMap_.find(forItem.get()) : modelMap_.end();
    // An entry whose row is gone may have the address of a new object.
    return found != modelMap_.end() && found->second.row.get() == forItem.get() ? found->second.provider : nullptr;
}

// Notes the provider of a row on its way to the outline. The map holds the row weakly and the
// provider strongly, so it doesn't keep rows alive.
Ref<Object> EventLogViewModel::remember(Ref<Object> row, EventLogItemProviding& provider) {
    if (!row)
        return row;
    // The limit follows the number of survivors, so sweeps stay rare as the map grows: with 800
    // entries left the next comes at 1600, with 300 left at 1024.
    if (modelMap_.size() >= nextSweep_) {
        std::erase_if(modelMap_, [](const auto& entry) { return !entry.second.row; });
        nextSweep_ = std::max<std::size_t>(1024, modelMap_.size() * 2);
    }
    // Assigns as well as inserts, because a released row may have left an entry at this address.
    // Keeping that entry would make model() return null for the new row.
    modelMap_.insert_or_assign(row.get(), Entry{row, provider});
    return row;
}

int EventLogViewModel::numberOfChildren(NSOutlineView& outlineView, const Ref<Object>& ofItem) {
    if (!ofItem)
        return static_cast<int>(events_.size());
    // A null item stands for the root of the provider's own tree. A date row has no provider, and
    // so no children.
    if (const auto top = ofItem.as<EventsTopItem>()) {
        auto* provider = top->model();
        return provider ? provider->dataSourceAndDelegate().dataSource.numberOfChildren(outlineView, nullptr) : 0;
    }
    const auto provider = model(ofItem);
    return provider ? provider->dataSourceAndDelegate().dataSource.numberOfChildren(outlineView, ofItem) : 0;
}

Ref<Object> EventLogViewModel::child(NSOutlineView& outlineView, int index, const Ref<Object>& ofItem) {
    if (!ofItem) {
        // The index is checked here for the top level only; further down it goes to the provider
        // as it is.
        if (index < 0 || index >= std::ssize(events_))
            return nullptr;
        const auto& top = events_[index];
        auto* provider = top->model();
        // A date row isn't remembered, so model() gives null for it, which the methods below take
        // as the sign of a date row.
        if (!provider)
            return top;
        return remember(provider->dataSourceAndDelegate().dataSource.child(outlineView, 0, nullptr), *provider);
    }
    const auto provider = model(ofItem);
    if (!provider)
        return nullptr;
    return remember(provider->dataSourceAndDelegate().dataSource.child(outlineView, index, ofItem), *provider);
}

bool EventLogViewModel::isItemExpandable(NSOutlineView& outlineView, const Ref<Object>& item) {
    const auto provider = model(item);
    return provider ? provider->dataSourceAndDelegate().dataSource.isItemExpandable(outlineView, item) : true;
}

std::optional<CGFloat> EventLogViewModel::heightOfRowByItem(NSOutlineView& outlineView, const Ref<Object>& item) {
    const auto provider = model(item);
    return provider ? provider->dataSourceAndDelegate().delegate.heightOfRowByItem(outlineView, item)
                    : EventLogDateRowView::RowHeight;
}

std::optional<NSOutlineViewDelegate::RowKind> EventLogViewModel::kindOfChild(NSOutlineView& outlineView, int index,
                                                                             const Ref<Object>& ofItem) {
    if (!ofItem) {
        if (index < 0 || index >= std::ssize(events_))
            return std::nullopt;
        auto* provider = events_[index]->model();
        // The address of RowHeight serves as the kind, not its value: it is the same for each date
        // row.
        return provider ? provider->dataSourceAndDelegate().delegate.kindOfChild(outlineView, 0, nullptr)
                        : &EventLogDateRowView::RowHeight;
    }
    const auto provider = model(ofItem);
    return provider ? provider->dataSourceAndDelegate().delegate.kindOfChild(outlineView, index, ofItem) : std::nullopt;
}

Ref<NSView> EventLogViewModel::viewForItem(NSOutlineView& outlineView, const Ref<Object>& item) {
    // Remembered rows come first, as they belong to their provider whatever their type.
    if (const auto provider = model(item))
        return provider->dataSourceAndDelegate().delegate.viewForItem(outlineView, item);
    const auto top = item.as<EventsTopItem>();
    if (!top)
        return nullptr;
    if (auto* provider = top->model())
        return provider->dataSourceAndDelegate().delegate.viewForItem(outlineView, item);
    const auto row = reusableView<EventLogDateRowView>(outlineView, "EventLogDateRowView", [] {
                         return make<EventLogDateRowView>();
                     }).view;
    // Relies on the value being a Header, which holds as long as no Item was made with a null
    // provider.
    const Date date = std::get<EventsTopItem::Header>(top->value()).date;
    row->set(dateFormatters::string(date, NSDateFormatter::Style::short_, NSDateFormatter::Style::none, true));
    return row;
}

} // namespace orvane
