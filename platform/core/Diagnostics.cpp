#include "platform/core/Diagnostics.h"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <utility>

namespace orvane {
namespace {

std::mutex handlerMutex;
WarningHandler warningHandler;

} // namespace

void fatalError(std::string_view message, std::source_location location) {
    std::cerr << location.file_name() << ':' << location.line() << ": " << message << std::endl;
    std::abort();
}

void logWarning(std::string_view line, LogTopic topic) {
    std::unique_lock lock(handlerMutex);
    if (const auto handler = warningHandler) {
        lock.unlock();
        handler(line, topic);
    } else {
        std::cerr << "Orvane: " << line << std::endl;
    }
}

WarningHandler setWarningHandler(WarningHandler handler) {
    const std::lock_guard lock(handlerMutex);
    return std::exchange(warningHandler, std::move(handler));
}

} // namespace orvane
