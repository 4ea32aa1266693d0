#pragma once

#include "host/Halvex/reactive/Observable.h"

namespace orvane {

/// Counts the selected items of a list.
class HXTableSelectableItemsCounter {
public:
    virtual ~HXTableSelectableItemsCounter() = default;

    virtual Ref<RxObservable<int>> selectedCount() const = 0;
};

} // namespace orvane
