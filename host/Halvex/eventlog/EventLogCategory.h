#pragma once

#include "host/Halvex/features/ProductFeatureIdentifiers.h"

#include <string>

namespace orvane {

/// What part of the product logged an event: its name for people, and the feature that it belongs to.
struct EventLogCategory {
    /// Localised, such as "Web protection".
    std::string text;
    ProductFeatureIdentifiers feature;

    bool operator==(const EventLogCategory&) const = default;
};

} // namespace orvane
