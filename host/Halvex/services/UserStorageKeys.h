#pragma once

#include <compare>
#include <string_view>

namespace orvane {

/// Names a value in the host's user storage. Each module declares its own keys as constants.
struct UserStorageKeys {
    std::string_view rawValue;

    auto operator<=>(const UserStorageKeys&) const = default;
};

} // namespace orvane
