/*
 * Gives a placement its text form; whatever isn't `dashboard` reads "messages".
 */
#include "host/Halvex/ipm/MetadataProtocol.h"

namespace orvane {

std::string_view rawValue(IPMContentPlacement placement) {
    return placement == IPMContentPlacement::dashboard ? "dashboard" : "messages";
}

} // namespace orvane
