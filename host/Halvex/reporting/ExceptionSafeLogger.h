#pragma once

#include "platform/core/Ref.h"

#include <functional>
#include <map>

namespace orvane {

/// Passes diagnostics to the host's log. Whatever the log throws, the caller carries on.
class ExceptionSafeLogger final : public Object {
public:
    enum class Level { debug, warning };
    using UserInfo = std::map<std::string, std::string>;

    struct Entry {
        Level level;
        std::string message;
        std::string functionName;
        std::string fileName;
        unsigned lineNumber = 0;
        UserInfo userInfo;
    };

    /// `write` runs on the thread that logs.
    explicit ExceptionSafeLogger(std::function<void(const Entry&)> write) : write_(std::move(write)) {}

    void debug(std::string message, std::string functionName, UserInfo userInfo = {},
               std::source_location location = std::source_location::current()) const;
    void log(const Entry& entry) const;

private:
    const std::function<void(const Entry&)> write_;
};

} // namespace orvane
