#pragma once

#include "platform/core/dates/Date.h"

#include <optional>
#include <string>

namespace orvane {

/// When an alert goes away by itself.
struct DetectionExpirationContext {
    Date date;
    std::optional<std::string> title;
};

} // namespace orvane
