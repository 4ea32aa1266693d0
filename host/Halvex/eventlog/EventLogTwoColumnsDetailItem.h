#pragma once

#include "host/Halvex/models/SearchableTableItem.h"
#include "platform/core/Ref.h"

namespace orvane {

/// A detail row of an event with two details side by side, either of which may be missing.
class EventLogTwoColumnsDetailItem final : public Object, public SearchableTableItem {
public:
    EventLogTwoColumnsDetailItem(Ref<SearchableTableItem> left, Ref<SearchableTableItem> right);

    /// Either may be null.
    const Ref<SearchableTableItem>& left() const { return left_; }
    const Ref<SearchableTableItem>& right() const { return right_; }

    /// Where either side matches.
    bool matches(const std::string& text) const override;

private:
    Ref<SearchableTableItem> left_, right_;
};

} // namespace orvane
