#include "platform/core/Diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace orvane {
namespace {

std::mutex handlerMutex;
WarningHandler warningHandler;

/// Standard error through C's stream rather than iostreams, whose start would cost every program that links this
/// library the building of a locale as it starts. Written whole, so that lines of two threads don't mix.
void writeLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace

void fatalError(std::string_view message, std::source_location location) {
    writeLine(std::string(location.file_name()) + ':' + std::to_string(location.line()) + ": " + std::string(message) +
              '\n');
    std::abort();
}

void logWarning(std::string_view line, LogTopic topic) {
    std::unique_lock lock(handlerMutex);
    if (const auto handler = warningHandler) {
        lock.unlock();
        handler(line, topic);
    } else {
        writeLine("Orvane: " + std::string(line) + '\n');
    }
}

WarningHandler setWarningHandler(WarningHandler handler) {
    const std::lock_guard lock(handlerMutex);
    return std::exchange(warningHandler, std::move(handler));
}

} // namespace orvane
