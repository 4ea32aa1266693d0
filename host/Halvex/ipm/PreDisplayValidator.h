#pragma once

#include "host/Halvex/ipm/IPMLogger.h"
#include "host/Halvex/ipm/MetadataProtocol.h"

namespace orvane {

/// A rule that a message must pass before it is shown at all.
class PreDisplayValidator {
public:
    virtual ~PreDisplayValidator() = default;

    /// Logs why it blocks a message.
    virtual bool isValid(const MetadataProtocol& content, IPMLogger& logger) = 0;
};

} // namespace orvane
