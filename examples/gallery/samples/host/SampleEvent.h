#pragma once

#include "Orvane/features/eventlog/EventLogItemBase.h"
#include "platform/core/text/SearchableText.h"

namespace orvane::gallery {

/// An event of the sample log. Its menu offers to copy its description and to show or hide its details.
class SampleEvent final : public EventLogItemBase {
public:
    using EventLogItemBase::EventLogItemBase;

    Ref<ORVContextMenu> createContextMenu(const Reporting& reporting) override;

    /// The option last chosen from the event's menu, if any.
    const std::optional<std::string>& chosen() const { return chosen_; }

private:
    std::optional<std::string> chosen_;
};

/// A detail of the sample log that only the gallery's own factory can show: how severe a finding was, 0 to 3.
class SampleSeverityDetail final : public Object, public SearchableTableItem {
public:
    SampleSeverityDetail(std::string title, int severity)
        : title(std::move(title)), severity(severity), searchedTitle_(this->title) {}
    bool matches(const std::string& text) const override;

    const std::string title;
    const int severity;

private:
    SearchableText searchedTitle_;
};

/// A detail that only the gallery's factory can show: a note with an icon.
class SampleNoteDetail final : public Object, public SearchableTableItem {
public:
    SampleNoteDetail(BRXVectorImage icon, std::string text)
        : icon(std::move(icon)), text(std::move(text)), searchedText_(this->text) {}
    bool matches(const std::string& text) const override;

    const BRXVectorImage icon;
    const std::string text;

private:
    SearchableText searchedText_;
};

} // namespace orvane::gallery
