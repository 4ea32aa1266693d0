#pragma once

#include "Orvane/screens/sidebar/LeftSidebarLayout.h"
#include "host/Halvex/navigation/MainMenuOptionIdentifier.h"
#include "host/Halvex/reactive/Observable.h"

namespace orvane {

/// Adopted by a screen to tell the host's sidebar how it wants it.
class LeftSidebarRequestorProtocol {
public:
    virtual ~LeftSidebarRequestorProtocol() = default;

    /// Small unless the screen says otherwise.
    virtual LeftSidebarLayout layout() const { return LeftSidebarLayout::small; }
    /// Where the screen publishes changes of width while it is shown. None by default.
    virtual Ref<RxObservable<LeftSidebarLayoutUpdate>> layoutUpdate() const { return nullptr; }
    /// The entry of the main menu that the screen belongs to. Only a screen controller has a default, "features";
    /// anything else must name its own.
    virtual MainMenuOptionIdentifier mainMenuOptionIdentifier() const;
};

} // namespace orvane
