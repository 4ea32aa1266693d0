#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

/// The bytes of a file that may come from outside. A directory, pipe or device is refused without being opened, as is a
/// file of more than `sizeLimit` bytes. On failure, `error` receives a line that says why. Any thread.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t sizeLimit,
                                           std::string* error = nullptr);

} // namespace orvane
