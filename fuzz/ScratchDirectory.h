#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace orvane::fuzzing {

/// A directory of this process's own for the files that a reader is given, removed when the process ends.
inline const std::filesystem::path& scratchDirectory() {
    static const std::filesystem::path directory = [] {
        std::string name = (std::filesystem::temp_directory_path() / "orvane-fuzz-XXXXXX").native();
        if (!mkdtemp(name.data()))
            std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDirectory(), ignored);
        });
        return std::filesystem::path(name);
    }();
    return directory;
}

/// Writes the bytes into a file under the scratch directory, making the directories that lead to it.
inline std::filesystem::path writeScratchFile(const std::filesystem::path& relative, std::string_view bytes) {
    const std::filesystem::path file = scratchDirectory() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    return file;
}

} // namespace orvane::fuzzing
