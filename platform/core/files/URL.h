#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// An address, absolute or relative. It keeps the text it was made from byte for byte, since a signed address breaks
/// when it is tidied.
class URL {
public:
    /// None for the empty text, a broken escape, or a character that no URL may hold, such as a space.
    static std::optional<URL> fromString(std::string_view text);
    /// The path may hold any bytes. A relative one starts from the working directory.
    static URL fileURLWithPath(std::string_view path);

    const std::string& absoluteString() const { return text_; }
    /// Empty when there is none.
    std::string scheme() const;
    bool isFileURL() const;

    /// Decoded, and without a slash at the end unless it is the root.
    std::string path() const;
    /// Decoded. Those of an absolute path start with "/".
    std::vector<std::string> pathComponents() const;
    std::string lastPathComponent() const;
    /// Without the full stop.
    std::string pathExtension() const;
    URL appendingPathComponent(std::string_view component) const;

    auto operator<=>(const URL&) const = default;

private:
    friend struct URLComponents;

    explicit URL(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

} // namespace orvane
