/*
 * An empty body that reads neither the view nor the ground.
 */
#include "Orvane/screens/footers/ORVScreenFooterBackground.h"

namespace orvane {

void showBackground(BRXFillView&, ORVScreenFooterBackground) {}

} // namespace orvane
