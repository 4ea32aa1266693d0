#pragma once

#include "host/Halvex/ipm/IPMDisplayableContentStorage.h"
#include "host/Halvex/ipm/MetadataOperating.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"
#include "host/Halvex/services/SharedServicesProtocol.h"

namespace orvane {

/// Makes the operator that stands for the host's one while a message is on show, and applies the message's rules.
class IPMContentPostDisplayValidatorFactory {
public:
    virtual ~IPMContentPostDisplayValidatorFactory() = default;

    /// `storage` is where the message is withdrawn from.
    virtual Ref<MetadataOperating> createValidator(Ref<MetadataProtocol> for_, Ref<SharedServicesProtocol> services,
                                                   Ref<IPMDisplayableContentStoring> storage,
                                                   Ref<MetadataOperating> operator_,
                                                   Ref<ExceptionSafeLogger> logger) = 0;
};

} // namespace orvane
