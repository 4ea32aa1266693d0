#pragma once

#include "Orvane/features/signin/ORVClosableSheetDelegateProtocol.h"
#include "platform/core/Weak.h"

namespace orvane {

/// A sheet that a delegate may close. Without one, it ends itself as a sheet.
class ORVClosableSheetProtocol {
public:
    /// Held weakly.
    virtual ORVClosableSheetDelegateProtocol* closeDelegate() const = 0;
    virtual void setCloseDelegate(Weak<ORVClosableSheetDelegateProtocol> delegate) = 0;

protected:
    ~ORVClosableSheetProtocol() = default;
};

} // namespace orvane
