#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

/// Closes a sheet in place of the sheet itself, for a host that shows it in a way of its own.
class ORVClosableSheetDelegateProtocol {
public:
    virtual void closeSheet(ModalResponse returnCode) = 0;

protected:
    ~ORVClosableSheetDelegateProtocol() = default;
};

} // namespace orvane
