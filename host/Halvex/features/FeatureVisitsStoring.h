#pragma once

#include "host/Halvex/features/ProductFeatureIdentifiers.h"
#include "host/Halvex/reactive/Observable.h"
#include "platform/core/dates/Date.h"

#include <optional>

namespace orvane {

/// When the user last opened each product feature. Any thread.
class FeatureVisitsStoring {
public:
    virtual ~FeatureVisitsStoring() = default;

    /// None when the feature was never visited.
    virtual std::optional<Date> lastVisit(ProductFeatureIdentifiers feature) const = 0;
    /// Records a visit now.
    virtual void recordVisit(ProductFeatureIdentifiers feature) = 0;
    /// Fires after each change of the record, on the thread that changed it.
    virtual RxObservable<>& changes() = 0;
};

} // namespace orvane
