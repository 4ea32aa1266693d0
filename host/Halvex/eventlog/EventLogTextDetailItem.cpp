/*
 * Builds a titled text row and searches it by title or text.
 */
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"

namespace orvane {

EventLogTextDetailItem::EventLogTextDetailItem(std::string title, std::string text, std::optional<std::string> helpText)
    : title_(std::move(title)), text_(std::move(text)), helpText_(std::move(helpText)) {}

bool EventLogTextDetailItem::matches(const std::string& text) const {
    // The help text isn't searched, so a word found only there doesn't match.
    return text.empty() || title_.contains(text) || text_.contains(text);
}

} // namespace orvane
