#pragma once

#include "host/Halvex/ipm/PreDisplayValidator.h"
#include "platform/core/Object.h"

namespace orvane {

/// Lets a dashboard message through only with an illustration that the product has. Other messages need none.
class IPMContentPreDisplayDashboardVisualValidator final : public Object, public PreDisplayValidator {
public:
    bool isValid(const MetadataProtocol& content, IPMLogger& with) override;
};

} // namespace orvane
