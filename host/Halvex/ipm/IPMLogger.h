#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace orvane {

/// The log that message rules write to. A message is built only if the log wants it; it is plain text.
class IPMLogger {
public:
    using Message = std::function<std::string()>;

    virtual ~IPMLogger() = default;

    virtual void debug(const Message& message, std::string_view functionName,
                       std::source_location location = std::source_location::current()) = 0;
    virtual void warning(const Message& message, std::string_view functionName,
                         std::source_location location = std::source_location::current()) = 0;
};

} // namespace orvane
