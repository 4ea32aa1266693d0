/*
 * Searches an event by its category, its description and then its detail rows, and keeps the
 * prepared forms of the first two between searches.
 */
#include "Orvane/features/eventlog/EventLogItemProtocol.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "platform/core/text/SearchableText.h"

namespace orvane {

const std::vector<Ref<SearchableTableItem>>& EventLogItemProtocol::details() const {
    // Static because the caller gets a reference, which must outlive the call.
    static const std::vector<Ref<SearchableTableItem>> none;
    return none;
}

/// As they were when prepared, to tell when they change.
struct EventLogItemProtocol::SearchedTexts {
    // The raw texts, tags included, which a later search compares with the current ones.
    std::string category, description;
    SearchableText shownCategory, shownDescription;
};

bool EventLogItemProtocol::matches(const std::string& text) const {
    if (text.empty())
        return true;
    // A prepared set is never altered, only replaced whole, so a search on another thread can go
    // on with the one it loaded. Two searches at once may both prepare one.
    auto texts = searchedTexts_.load();
    if (!texts || texts->category != category().text || texts->description != description()) {
        // The arguments follow the order of the fields. Swapping the two strings would compile,
        // but the comparison above would then fail.
        texts = std::make_shared<const SearchedTexts>(category().text, description(), SearchableText(category().text),
                                                      SearchableText(withoutHighlightTags(description())));
        searchedTexts_ = texts;
    }
    if (texts->shownCategory.contains(text) || texts->shownDescription.contains(text))
        return true;
    // The rows are asked last, and do their own matching.
    const auto& rows = details();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const Ref<SearchableTableItem>& detail) { return detail->matches(text); });
}

} // namespace orvane
