#pragma once

#include <map>
#include <optional>
#include <string>

namespace orvane {

/// What a message asked for is told of the moment that asked for it.
struct IPMSessionContext {
    std::map<std::string, std::string> parameters;
    /// The screen that asked, when it matters.
    std::optional<std::string> origin;
    std::optional<std::string> campaign;
    /// What the message is asked for, where the provider tells its messages apart by it.
    std::optional<std::string> name;

    bool operator==(const IPMSessionContext&) const = default;
};

} // namespace orvane
