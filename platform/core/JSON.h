#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// A JSON value that never changes and is cheap to copy. Asking it for what it is not gives an empty answer, so a
/// reader can go down a path and check once: `json["size"]["width"].number()`.
class JSON {
public:
    using Array = std::vector<JSON>;
    using Members = std::map<std::string, JSON, std::less<>>;

    static constexpr std::size_t defaultSizeLimit = 4 << 20;

    /// The document must be an object or an array. On failure, `error` receives a line that says why.
    static std::optional<JSON> parse(std::string_view text, std::string* error = nullptr);
    /// As `parse`. Fails for anything but a regular file of at most `sizeLimit` bytes.
    static std::optional<JSON> read(const std::filesystem::path& file, std::size_t sizeLimit = defaultSizeLimit,
                                    std::string* error = nullptr);

    /// Null.
    JSON() = default;
    explicit JSON(double number);
    explicit JSON(std::string string);
    explicit JSON(Array array);
    explicit JSON(Members members);

    bool isNull() const { return !storage_; }
    bool isArray() const;
    bool isObject() const;
    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    std::optional<std::string> string() const;
    const Array& array() const;
    const Members& members() const;
    /// Null when there is no such member.
    const JSON& operator[](std::string_view key) const;

    /// The value written compactly. A number that is not finite is written as null.
    std::string text() const;

private:
    struct Storage;

    std::shared_ptr<const Storage> storage_;
};

} // namespace orvane
