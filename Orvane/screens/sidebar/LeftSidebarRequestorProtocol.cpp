/*
 * Supplies the default menu entry for adopters that are also screen controllers.
 */
#include "Orvane/screens/sidebar/LeftSidebarRequestorProtocol.h"

#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane {

MainMenuOptionIdentifier LeftSidebarRequestorProtocol::mainMenuOptionIdentifier() const {
    // Tests the whole object's runtime type, so a class deriving from both bases passes.
    if (!dynamic_cast<const ViewControllerBase*>(this))
        fatalError("Only a screen controller has a main menu option by default");
    return {"features"};
}

} // namespace orvane
