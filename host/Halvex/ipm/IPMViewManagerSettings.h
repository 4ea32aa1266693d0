#pragma once

#include "host/Halvex/ipm/IPMViewSizeValidator.h"
#include "platform/core/Ref.h"

namespace orvane {

/// Whatever else a loader needs to know of its place: the host's own choice, which the loader reads.
class IPMViewLoadSettingsProtocol {
public:
    virtual ~IPMViewLoadSettingsProtocol() = default;
};

enum class IPMViewManagerOptions : unsigned {
    /// Content that fails the size validator is reported as not loaded.
    validatesSize = 1 << 0,
    /// Links in the content may leave the product.
    opensLinks = 1 << 1,
};

/// How a loader loads.
struct IPMViewManagerSettings {
    OptionSet<IPMViewManagerOptions> options;
    /// Seconds before the first attempt.
    double initialDelay = 0;
    int maximumAttempts = 3;
    /// Seconds between two attempts.
    double retryInterval = 2.0;
    bool keepsContentOffscreen = false;
    Ref<IPMViewSizeValidator> validator;
    Ref<IPMViewLoadSettingsProtocol> loadSettings;
};

} // namespace orvane
