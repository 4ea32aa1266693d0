#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace orvane {

/// Stops the program over a programming error. Never for bad data.
[[noreturn]] void fatalError(std::string_view message = "Fatal error",
                             std::source_location location = std::source_location::current());

enum class LogTopic { general, layout };

/// Writes one line about something that went wrong but was survived. Any thread.
void logWarning(std::string_view line, LogTopic topic = LogTopic::general);

using WarningHandler = std::function<void(std::string_view line, LogTopic topic)>;

/// Sends warnings to `handler` instead of standard error, and returns the handler it replaces.
WarningHandler setWarningHandler(WarningHandler handler);

} // namespace orvane
