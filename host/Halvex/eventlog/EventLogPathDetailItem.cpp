#include "host/Halvex/eventlog/EventLogPathDetailItem.h"

#include "platform/core/text/Strings.h"

namespace orvane {

EventLogPathDetailItem::EventLogPathDetailItem(std::string title, std::optional<std::string> path)
    : title_(std::move(title)), path_(std::move(path)) {}

bool EventLogPathDetailItem::matches(const std::string& text) const {
    return text.empty() || localizedStandardContains(title_, text) ||
           (path_ && localizedStandardContains(*path_, text));
}

} // namespace orvane
