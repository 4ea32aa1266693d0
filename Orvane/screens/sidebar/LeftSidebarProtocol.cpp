/*
 * Lets an adopter leave out selection by route.
 */
#include "Orvane/screens/sidebar/LeftSidebarProtocol.h"

namespace orvane {

void LeftSidebarProtocol::select(const std::string&) {}

} // namespace orvane
