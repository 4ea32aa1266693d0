#include "Orvane/features/eventlog/EventLogItemProtocol.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "platform/core/text/Strings.h"

namespace orvane {

const std::vector<Ref<SearchableTableItem>>& EventLogItemProtocol::details() const {
    static const std::vector<Ref<SearchableTableItem>> none;
    return none;
}

bool EventLogItemProtocol::matches(const std::string& text) const {
    if (text.empty() || localizedStandardContains(category().text, text) ||
        localizedStandardContains(withoutHighlightTags(description()), text))
        return true;
    const auto& rows = details();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const Ref<SearchableTableItem>& detail) { return detail->matches(text); });
}

} // namespace orvane
