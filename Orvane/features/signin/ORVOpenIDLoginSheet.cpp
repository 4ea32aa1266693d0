/*
 * Builds the sheet's container and returns it as a plain view controller, so callers do not depend
 * on its concrete type.
 */
#include "Orvane/features/signin/ORVOpenIDLoginSheet.h"

#include "Orvane/features/signin/ORVOpenIDLoginSheetMyAccount.h"

namespace orvane {

Ref<NSViewController> ORVOpenIDLoginSheet::create(SharedServicesProtocol& services, BRAPIVekOpenIDFlows flow,
                                                  Reporting reporting) {
    return make<ORVOpenIDLoginSheetMyAccount>(services, flow, std::move(reporting));
}

} // namespace orvane
