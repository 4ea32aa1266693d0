/*
 * Chooses the view for a detail of an event, and joins an event to the data source and delegate
 * that serve its rows. The gallery's two detail types are tried first, and anything else goes on
 * to the event log's own factory.
 */
#include "examples/gallery/samples/host/SampleEventProvider.h"

#include "Orvane/features/eventlog/EventLogIconWithTextView.h"
#include "Orvane/features/eventlog/EventLogSeverityView.h"
#include "UIToolKit/Views.h"

namespace orvane::gallery {

Ref<NSView> SampleDetailViewFactory::viewFor(const SearchableTableItem& item) {
    if (const auto* severity = dynamic_cast<const SampleSeverityDetail*>(&item)) {
        const auto view = make<EventLogSeverityView>();
        view->set(severity->title, severity->severity);
        return view;
    }
    if (const auto* note = dynamic_cast<const SampleNoteDetail*>(&item)) {
        // The note sets no height of its own, so it gets the row's.
        auto row = views::makeWithHeight(EventLogViewHeights::detail);
        emplaceContentView(
            *row,
            make<EventLogIconWithTextView>(note->icon, note->text,
                                           BRXFontSettings(BRXBrandFont::body2, BRXThemeColorBase::background,
                                                           NSTextAlignment::natural, BRXThemeColorOpacity::secondary)),
            false);
        return row;
    }
    return EventLogDetailViewFactory::viewFor(item);
}

// The event is copied into event_ before it is moved into the data source. That holds because
// members are initialised in the order the class declares them; with dataSource_ declared first,
// event_ would be copied from a reference already moved from.
SampleEventProvider::SampleEventProvider(Ref<SampleEvent> event, Ref<SampleEventDelegate> delegate)
    : event_(event), dataSource_(make<EventLogDefaultDataSource>(std::move(event))), delegate_(std::move(delegate)) {}

} // namespace orvane::gallery
