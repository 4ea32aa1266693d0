#pragma once

#include "host/Halvex/ipm/IPMViewData.h"
#include "host/Halvex/reactive/Observable.h"

namespace orvane {

/// Loads one message for one element of the product.
class IPMViewManaging {
public:
    virtual ~IPMViewManaging() = default;

    /// Tells of each change of state. Any thread.
    virtual RxObservable<IPMViewData>& viewData() = 0;
    /// Starts loading, or starts again. Whatever comes of it arrives through `viewData`.
    virtual void load() = 0;
};

} // namespace orvane
