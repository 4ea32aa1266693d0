#pragma once

#include "host/Halvex/features/IPMIntegratorProtocol.h"
#include "host/Halvex/features/ProductFeatureIdentifiers.h"

namespace orvane {

/// One feature that the host has registered.
class ProductFeature {
public:
    virtual ~ProductFeature() = default;

    virtual ProductFeatureIdentifiers identifier() const = 0;
    /// Null for a feature that takes no part in in-product messages.
    virtual Ref<IPMIntegratorProtocol> ipmIntegrator() { return nullptr; }
};

} // namespace orvane
