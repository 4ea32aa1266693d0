#pragma once

#include "platform/core/files/NSBundle.h"

namespace orvane {

/// The top dictionary of an XML property list. None when the file is missing, malformed or huge.
std::optional<NSBundle::InfoDictionary> readPropertyList(const std::filesystem::path& file);
/// The `"key" = "value";` lines of a file in UTF-8 or UTF-16. None when the file is missing or huge.
std::optional<NSBundle::InfoDictionary> readStringsFile(const std::filesystem::path& file);

} // namespace orvane
