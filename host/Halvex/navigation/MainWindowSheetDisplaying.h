#pragma once

#include "platform/views/NSViewController.h"
#include "platform/views/NSWindow.h"

namespace orvane {

/// Shows sheets on the main window, for code that has no view of its own.
class MainWindowSheetDisplaying {
public:
    virtual ~MainWindowSheetDisplaying() = default;

    /// The completion, which may be null, gets the sheet's return code.
    virtual void displaySheet(Ref<NSViewController> sheet, std::function<void(ModalResponse)> completionHandler) = 0;
};

} // namespace orvane
