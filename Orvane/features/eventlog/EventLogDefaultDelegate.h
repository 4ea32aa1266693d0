#pragma once

#include "Orvane/controls/table/RVOTableColumnDescriptor.h"
#include "Orvane/features/eventlog/EventLogDetailCells.h"
#include "Orvane/features/eventlog/EventLogItemProtocol.h"
#include "Orvane/features/eventlog/EventLogViewHeights.h"

#include <memory>
#include <typeinfo>

namespace orvane {

/// A reused or new event row, bound to the event, whose more button opens the menu that the event makes.
Ref<NSView> eventRow(NSOutlineView& outlineView, const Ref<EventLogItemProtocol>& item, const Reporting& reporting,
                     const std::vector<RVOTableColumnDescriptor>& descriptors);

/// The rows of one ordinary event: a row of type `T`, the host's event class, is an event row, and any other is a
/// detail, whose content comes from the factory.
template <std::derived_from<EventLogItemProtocol> T>
class EventLogDefaultDelegate final : public Object, public NSOutlineViewDelegate {
public:
    EventLogDefaultDelegate(Reporting reporting, std::shared_ptr<EventLogDetailViewFactoryProtocol> viewFactory,
                            std::vector<RVOTableColumnDescriptor> descriptors)
        : reporting_(std::move(reporting)), viewFactory_(std::move(viewFactory)), descriptors_(std::move(descriptors)) {
    }

    std::optional<CGFloat> heightOfRowByItem(NSOutlineView&, const Ref<Object>& item) override {
        return isEvent(item) ? EventLogViewHeights::category : EventLogViewHeights::detail;
    }
    /// All the events' own rows, at the root, are alike. A detail may be an event too, so each is measured.
    std::optional<RowKind> kindOfChild(NSOutlineView&, int, const Ref<Object>& ofItem) override {
        return ofItem ? std::nullopt : std::optional<RowKind>(&EventLogViewHeights::category);
    }

    Ref<NSView> viewForItem(NSOutlineView& outlineView, const Ref<Object>& item) override {
        if (const Ref<T> event = item.as<T>())
            return eventRow(outlineView, event, reporting_, descriptors_);
        return view(outlineView, item, *viewFactory_);
    }

private:
    /// The outline asks for the height of every row as it opens, so this is as quick as it can be.
    static bool isEvent(const Ref<Object>& item) {
        if constexpr (std::is_final_v<T>)
            return item && typeid(*item) == typeid(T);
        else
            return item.as<T>() != nullptr;
    }

    Reporting reporting_;
    std::shared_ptr<EventLogDetailViewFactoryProtocol> viewFactory_;
    std::vector<RVOTableColumnDescriptor> descriptors_;
};

} // namespace orvane
