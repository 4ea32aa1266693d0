/*
 * Reads the direction from the view, not from the application.
 */
#include "UIToolKit/LayoutDirection.h"

namespace orvane {

bool isRtL(const NSView& view) {
    return view.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
}

} // namespace orvane
