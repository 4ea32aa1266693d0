/*
 * Passes messages from the `IPMLogger` interface on to the host's logger. The two public methods
 * differ only in the level that they hand to `write`, which builds the log entry from the message,
 * the function's name and the caller's place in the source.
 */
#include "host/Halvex/ipm/IPMContentLoggerAdaptor.h"

namespace orvane {

IPMContentLoggerAdaptor::IPMContentLoggerAdaptor(Ref<ExceptionSafeLogger> logger) : logger_(std::move(logger)) {}

void IPMContentLoggerAdaptor::debug(const Message& message, std::string_view functionName,
                                    std::source_location location) {
    write(ExceptionSafeLogger::Level::debug, message, functionName, location);
}

void IPMContentLoggerAdaptor::warning(const Message& message, std::string_view functionName,
                                      std::source_location location) {
    write(ExceptionSafeLogger::Level::warning, message, functionName, location);
}

void IPMContentLoggerAdaptor::write(ExceptionSafeLogger::Level level, const Message& message,
                                    std::string_view functionName, std::source_location location) const {
    // Without a logger the message's closure is never run, so nothing is built.
    if (logger_)
        logger_->log({level, message(), std::string(functionName), location.file_name(), location.line(), {}});
}

} // namespace orvane
