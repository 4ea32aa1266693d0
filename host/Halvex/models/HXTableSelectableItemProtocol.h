#pragma once

#include "host/Halvex/models/HXTableItemProtocol.h"
#include "host/Halvex/models/HXTableSelectableItemsOverAllSelectionStates.h"
#include "host/Halvex/reactive/Observable.h"

namespace orvane {

/// The model of a row with a check box.
class HXTableSelectableItemProtocol : public virtual HXTableItemProtocol {
public:
    /// What the check box shows. For a group it sums up the items in it.
    virtual Ref<RxObservable<HXTableSelectableItemsOverAllSelectionStates>> selectionState() const = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool isSelected) = 0;
    /// When false, enabling the row does not enable its check box.
    virtual bool allowsSelectionChange() const { return true; }
};

} // namespace orvane
