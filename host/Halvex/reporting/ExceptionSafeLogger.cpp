/*
 * Puts a guard around the host's write function: an exception from it ends in `log`, which leaves
 * a warning naming the function that logged.
 */
#include "host/Halvex/reporting/ExceptionSafeLogger.h"

namespace orvane {

void ExceptionSafeLogger::debug(std::string message, std::string functionName, UserInfo userInfo,
                                std::source_location location) const {
    // `location` is the caller's, since a default argument is evaluated at the call.
    log({Level::debug, std::move(message), std::move(functionName), location.file_name(), location.line(),
         std::move(userInfo)});
}

void ExceptionSafeLogger::log(const Entry& entry) const {
    try {
        write_(entry);
    } catch (...) {
        logWarning("The host's log failed to take a line from " + entry.functionName);
    }
}

} // namespace orvane
