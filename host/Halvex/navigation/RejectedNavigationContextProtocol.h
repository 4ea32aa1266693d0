#pragma once

#include <optional>
#include <string>

namespace orvane {

/// A navigation that is about to take a screen away.
class RejectedNavigationContextProtocol {
public:
    virtual ~RejectedNavigationContextProtocol() = default;

    /// What the user is told if the screen refuses. None for a navigation that should not be refused.
    virtual std::optional<std::string> rejectionInfo() const = 0;
};

} // namespace orvane
