#pragma once

#include "host/Halvex/models/SearchableTableItem.h"
#include "platform/core/Object.h"
#include "platform/core/text/SearchableText.h"

#include <optional>

namespace orvane {

/// A detail row of an event: a title and a text, with help on it where there is some.
class EventLogTextDetailItem final : public Object, public SearchableTableItem {
public:
    EventLogTextDetailItem(std::string title, std::string text, std::optional<std::string> helpText = std::nullopt);

    const std::string& title() const { return title_.text(); }
    const std::string& text() const { return text_.text(); }
    const std::optional<std::string>& helpText() const { return helpText_; }

    /// By the title or the text, ignoring case and diacritics. The empty text matches.
    bool matches(const std::string& text) const override;

private:
    SearchableText title_, text_;
    std::optional<std::string> helpText_;
};

} // namespace orvane
