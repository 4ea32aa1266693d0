/*
 * Pairs two detail items and passes a search on to whichever of them exist.
 */
#include "host/Halvex/eventlog/EventLogTwoColumnsDetailItem.h"

namespace orvane {

EventLogTwoColumnsDetailItem::EventLogTwoColumnsDetailItem(Ref<SearchableTableItem> left,
                                                           Ref<SearchableTableItem> right)
    : left_(std::move(left)), right_(std::move(right)) {}

bool EventLogTwoColumnsDetailItem::matches(const std::string& text) const {
    // With both sides null, the row still matches the empty text, but no other.
    return text.empty() || (left_ && left_->matches(text)) || (right_ && right_->matches(text));
}

} // namespace orvane
