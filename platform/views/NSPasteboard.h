#pragma once

#include <optional>
#include <string>

namespace orvane {

/// The desktop's clipboard, for text. Off the screen it is one of the process's own. Main thread only.
class NSPasteboard {
public:
    static NSPasteboard& general();

    /// None while it holds no text.
    std::optional<std::string> string() const;
    /// Replaces all that it holds.
    void setString(std::string_view text);

private:
    NSPasteboard();
};

} // namespace orvane
