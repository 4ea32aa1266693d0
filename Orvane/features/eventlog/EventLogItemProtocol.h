#pragma once

#include "Orvane/controls/menus/ORVContextMenu.h"
#include "host/Halvex/eventlog/EventLogCategory.h"
#include "host/Halvex/models/NotificationSeverity.h"
#include "host/Halvex/models/SearchableTableItem.h"
#include "host/Halvex/reactive/Observable.h"
#include "platform/core/dates/Date.h"
#include "platform/graphics/NSImage.h"

#include <atomic>
#include <memory>

namespace orvane {

/// One event of the event log, as the host describes it: what it shows in its row, the details under it and its menu.
/// Implemented by an `Object`; host events usually derive from `EventLogItemBase`.
///
/// The defaults suit an event with no details: the info severity, nothing to expand, not a header.
class EventLogItemProtocol : public virtual SearchableTableItem {
public:
    /// Whether the event shows its details. Null for an event that can't be expanded.
    virtual Ref<RxObservable<bool>> expanded() const { return nullptr; }
    virtual Ref<NSImage> icon() const = 0;
    virtual NotificationSeverity severity() const { return NotificationSeverity::info; }
    virtual const EventLogCategory& category() const = 0;
    /// One line, in which "[h]" and "[/h]" may mark what stands out.
    virtual const std::string& description() const = 0;
    virtual Date timestamp() const = 0;
    /// The rows under the event, in order.
    virtual const std::vector<Ref<SearchableTableItem>>& details() const;
    virtual bool isHeader() const { return false; }
    /// The menu of the row's more button, which reports through `reporting`.
    virtual Ref<ORVContextMenu> createContextMenu(const Reporting& reporting) = 0;

    /// Whether the category, the description as it shows or one of the details holds the text, ignoring case and
    /// diacritics. The empty text matches every event; blanks are searched for as they are.
    bool matches(const std::string& text) const override;

private:
    struct SearchedTexts;
    /// Prepared at the first search, and again when the category or the description has changed.
    mutable std::atomic<std::shared_ptr<const SearchedTexts>> searchedTexts_;
};

} // namespace orvane
