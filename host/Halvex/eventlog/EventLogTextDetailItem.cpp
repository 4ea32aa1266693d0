#include "host/Halvex/eventlog/EventLogTextDetailItem.h"

#include "platform/core/text/Strings.h"

namespace orvane {

EventLogTextDetailItem::EventLogTextDetailItem(std::string title, std::string text, std::optional<std::string> helpText)
    : title_(std::move(title)), text_(std::move(text)), helpText_(std::move(helpText)) {}

bool EventLogTextDetailItem::matches(const std::string& text) const {
    return text.empty() || localizedStandardContains(title_, text) || localizedStandardContains(text_, text);
}

} // namespace orvane
