#pragma once

#include "host/Halvex/models/ComponentStates.h"
#include "host/Halvex/models/Components.h"
#include "host/Halvex/reactive/Observable.h"
#include "platform/views/NSView.h"

namespace orvane {

/// Where the application's icon is to be shown. A host may draw it differently for each.
enum class ApplicationIconPlacements { dock, menuBar, about, notice, alert, titleBar };

/// The name and the icon of the running product, which can change with its licence, and the states of its protection
/// components.
class ApplicationStatusProviding {
public:
    virtual ~ApplicationStatusProviding() = default;

    virtual Ref<RxObservable<std::string>> appTitle() const = 0;
    virtual Ref<RxObservable<>> appIconChanged() const = 0;
    /// A new view, `size` points square.
    virtual Ref<NSView> appIcon(ApplicationIconPlacements placement, CGFloat size) const = 0;
    /// What the component is doing, published at each change. Null for a component that the product doesn't have.
    virtual Ref<RxObservable<ComponentStates>> componentState(Components) const { return nullptr; }
};

} // namespace orvane
