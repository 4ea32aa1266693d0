#pragma once

#include <string>

namespace orvane {

/// An item that a search can find. Derive from it virtually.
class SearchableItemProtocol {
public:
    virtual ~SearchableItemProtocol() = default;

    /// Whether the item holds `text`, by the item's own rule.
    virtual bool matches(const std::string& text) const = 0;
};

} // namespace orvane
