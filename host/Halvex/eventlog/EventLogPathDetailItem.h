#pragma once

#include "host/Halvex/models/SearchableTableItem.h"
#include "platform/core/Object.h"
#include "platform/core/text/SearchableText.h"

#include <optional>

namespace orvane {

/// A detail row of an event that names a file or a folder, if the event knew one.
class EventLogPathDetailItem final : public Object, public SearchableTableItem {
public:
    EventLogPathDetailItem(std::string title, std::optional<std::string> path);

    const std::string& title() const { return title_.text(); }
    /// A path of the file system, such as "/Users/anna/Downloads/setup.dmg".
    const std::optional<std::string>& path() const { return path_; }

    /// By the title or the path, ignoring case and diacritics. The empty text matches.
    bool matches(const std::string& text) const override;

private:
    SearchableText title_;
    std::optional<std::string> path_;
    SearchableText searchedPath_;
};

} // namespace orvane
