/*
 * Reads a whole file after checking its type and size, so the limit also bounds the memory taken.
 */
#include "platform/core/RegularFile.h"

#include <fstream>

namespace orvane {

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t sizeLimit,
                                           std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error)
            *error = "Cannot read " + file.string() + ": " + reason;
        return std::nullopt;
    };

    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure))
        return fail(failure ? failure.message() : "not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure)
        return fail(failure.message());
    if (size > sizeLimit)
        return fail("larger than " + std::to_string(sizeLimit) + " bytes");

    std::string bytes(size, '\0');
    // Reading fewer bytes than the size found above counts as failure, so a file that shrank
    // meanwhile is refused. An empty file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return fail("unreadable");
    return bytes;
}

} // namespace orvane
