/*
 * Makes a uniquely named directory under the system's temporary one, fills it on request and
 * removes it at the end.
 */
#include "tests/support/TemporaryDirectory.h"

#include "platform/core/Diagnostics.h"

#include <cstdlib>
#include <fstream>

namespace orvane {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "orvane-XXXXXX";
    // `mkdtemp` writes the unique name over the X's, so it needs a buffer that it may change.
    if (!mkdtemp(name.data()))
        fatalError("Cannot make a temporary directory");
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code doesn't throw, as a destructor mustn't.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryDirectory::write(const std::filesystem::path& name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace orvane
