#pragma once

#include <string>

namespace orvane {

/// Names an entry of the sidebar's main menu.
struct MainMenuOptionIdentifier {
    std::string rawValue;

    bool operator==(const MainMenuOptionIdentifier&) const = default;
};

} // namespace orvane
