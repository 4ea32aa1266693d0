/*
 * Refuses a message whose illustration could not be drawn. The messages placement passes
 * unchecked; any other placement needs both a name and an image found under it.
 */
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPreDisplayDashboardVisualValidator.h"

#include "Orvane/foundation/images/ImageAssets.h"

namespace orvane {

bool IPMContentPreDisplayDashboardVisualValidator::isValid(const MetadataProtocol& content, IPMLogger& with) {
    if (content.placement() == IPMContentPlacement::messages)
        return true;
    const std::optional<std::string> name = content.illustrationName();
    if (!name) {
        with.warning([] { return "Dashboard content is missing illustration"; }, "isValid(content:with:)");
        return false;
    }
    // A separate warning gives the name, which tells an unknown image from a missing name in the
    // log.
    if (!illustrationImage(*name)) {
        with.warning([&] { return "Illustration " + *name + " not present in app"; }, "isValid(content:with:)");
        return false;
    }
    return true;
}

} // namespace orvane
