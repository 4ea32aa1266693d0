/*
 * Builds a path row and searches it by title or path.
 */
#include "host/Halvex/eventlog/EventLogPathDetailItem.h"

namespace orvane {

// `searchedPath_` is declared after `path_` and reads it once it is set; a missing path is
// searched as empty text.
EventLogPathDetailItem::EventLogPathDetailItem(std::string title, std::optional<std::string> path)
    : title_(std::move(title)), path_(std::move(path)), searchedPath_(path_.value_or("")) {}

bool EventLogPathDetailItem::matches(const std::string& text) const {
    return text.empty() || title_.contains(text) || searchedPath_.contains(text);
}

} // namespace orvane
