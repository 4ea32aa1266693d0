#pragma once

#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// The warnings that the host asks the user to confirm around a scan. Each ends with 1 for its confirming button and
/// 0 for the other; the host presents the controller as a sheet.
namespace ScanSheetFactory {

/// Quitting while a scan runs: "Continue scan" and the emphasised "Quit". Reports as "quitRunningScanWarning".
Ref<NSViewController> createScanRunningSheet(const Reporting& reporting);
/// Closing with threats left: "Ignore" and the emphasised "Show results". Reports as "unresolvedThreatsWarning".
Ref<NSViewController> createUnresolvedThreatsSheet(const Reporting& reporting);
/// Stopping a smart scan. Here the emphasis is on going on: the plain "Stop scan" (1) comes first, and the emphasised
/// "Keep scanning" (0) after it. Reports through `reporting` as it is.
Ref<NSViewController> createStopScanDialog(const Reporting& reporting);

} // namespace ScanSheetFactory

} // namespace orvane
