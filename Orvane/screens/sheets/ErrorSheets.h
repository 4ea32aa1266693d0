#pragma once

#include "host/Halvex/navigation/MainWindowSheetDisplaying.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/core/NSError.h"

// A screen shows a failed operation's error in the general-error sheet. Each operation returns at once, while the
// sheet is still open, and returns whether a sheet is being shown. The completion, where there is one, gets the code
// that the sheet ended with: 1 from Close. Main thread only.

namespace orvane {

using SheetCompletion = std::function<void(ModalResponse)>;

/// Its message: the description in the user info, or else, where the user info is empty, the localised description
/// unless that is the general sentence ending in ".)". None otherwise.
std::optional<std::string> errorMessage(const NSError& error);

// The controller presents the sheet on its own window. Without one, nothing is shown, the result is false, and the
// completion gets `abort`.

/// Holds back an error of code 9, of whatever domain, and returns false for it.
bool handleErrorNoAuth(NSViewController& presenter, const NSError& error, const Reporting& reporting);
bool handleError(NSViewController& presenter, const NSError& error, const Reporting& reporting,
                 SheetCompletion completionHandler = nullptr);
/// Without a message: only the fixed title and apology.
bool handleGeneralError(NSViewController& presenter, const Reporting& reporting,
                        SheetCompletion completionHandler = nullptr);

// The same, shown on the main window.

bool handleErrorNoAuth(MainWindowSheetDisplaying& presenter, const NSError& error, const Reporting& reporting);
bool handleError(MainWindowSheetDisplaying& presenter, const NSError& error, const Reporting& reporting,
                 SheetCompletion completionHandler = nullptr);
bool handleGeneralError(MainWindowSheetDisplaying& presenter, const Reporting& reporting,
                        SheetCompletion completionHandler = nullptr);

} // namespace orvane
