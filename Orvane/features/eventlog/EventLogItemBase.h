#pragma once

#include "Orvane/features/eventlog/EventLogItemProtocol.h"

namespace orvane {

/// The event that host events derive from. It holds what it was made with; only an event with details can be
/// expanded, and it starts collapsed.
///
/// A subclass gives the event its menu: the base has none, and asking it for one is a programming error.
class EventLogItemBase : public Object, public EventLogItemProtocol {
public:
    /// What the event log shows of the event: its icon and severity, category, text, time and detail rows.
    struct Contents {
        Ref<NSImage> icon;
        NotificationSeverity severity = NotificationSeverity::info;
        EventLogCategory category;
        std::string description;
        Date timestamp;
        std::vector<Ref<SearchableTableItem>> details;
        bool isHeader = false;
    };

    explicit EventLogItemBase(Contents contents);

    Ref<RxObservable<bool>> expanded() const override { return expanded_; }
    Ref<NSImage> icon() const override { return icon_; }
    NotificationSeverity severity() const override { return severity_; }
    const EventLogCategory& category() const override { return category_; }
    const std::string& description() const override { return description_; }
    Date timestamp() const override { return timestamp_; }
    const std::vector<Ref<SearchableTableItem>>& details() const override { return details_; }
    bool isHeader() const override { return isHeader_; }
    Ref<ORVContextMenu> createContextMenu(const Reporting& reporting) override;

private:
    Ref<Observable<bool>> expanded_;
    Ref<NSImage> icon_;
    NotificationSeverity severity_;
    EventLogCategory category_;
    std::string description_;
    Date timestamp_;
    std::vector<Ref<SearchableTableItem>> details_;
    bool isHeader_;
};

} // namespace orvane
