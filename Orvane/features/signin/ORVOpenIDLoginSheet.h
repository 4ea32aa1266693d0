#pragma once

#include "host/BRAPI/BRAPIVekOpenIDFlows.h"
#include "host/Halvex/reporting/Reporting.h"
#include "host/Halvex/services/SharedServicesProtocol.h"
#include "platform/views/NSViewController.h"

/// The sheet in which the user signs in to their account through the web browser.
namespace orvane::ORVOpenIDLoginSheet {

/// Present it as a sheet: it opens the browser once it is on show, and ends with 1 after a completed sign-in and 0 on
/// Cancel. The services must offer a custom-URL watcher and a login coordinator.
Ref<NSViewController> create(SharedServicesProtocol& services, BRAPIVekOpenIDFlows flow, Reporting reporting);

} // namespace orvane::ORVOpenIDLoginSheet
