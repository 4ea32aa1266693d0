/*
 * Declares an `IPMLogger` that sends both of its levels through one private method to a shared
 * host logger.
 */
#pragma once

#include "host/Halvex/ipm/IPMLogger.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"

namespace orvane {

/// Writes what message rules log to the host's log.
class IPMContentLoggerAdaptor final : public Object, public IPMLogger {
public:
    explicit IPMContentLoggerAdaptor(Ref<ExceptionSafeLogger> logger);

    // The default `location` belongs to the base class: a call through `IPMLogger` may leave it
    // out, one through this class must pass it.
    void debug(const Message& message, std::string_view functionName, std::source_location location) override;
    void warning(const Message& message, std::string_view functionName, std::source_location location) override;

private:
    void write(ExceptionSafeLogger::Level level, const Message& message, std::string_view functionName,
               std::source_location location) const;

    // May be null, and messages are then dropped.
    Ref<ExceptionSafeLogger> logger_;
};

} // namespace orvane
