/*
 * Chooses the view class by the detail's dynamic type, and makes and fills a new view on each
 * call.
 */
#include "Orvane/features/eventlog/EventLogDetailViewFactory.h"

#include "Orvane/features/eventlog/EventLogDetailPathView.h"
#include "Orvane/features/eventlog/EventLogDetailTextView.h"

namespace orvane {

Ref<NSView> EventLogDetailViewFactory::viewFor(const SearchableTableItem& item) {
    if (const auto* text = dynamic_cast<const EventLogTextDetailItem*>(&item)) {
        const auto view = make<EventLogDetailTextView>();
        view->set(*text);
        return view;
    }
    if (const auto* path = dynamic_cast<const EventLogPathDetailItem*>(&item)) {
        const auto view = make<EventLogDetailPathView>();
        view->set(*path);
        return view;
    }
    // The detail cells take null as the sign to empty the column.
    return nullptr;
}

} // namespace orvane
