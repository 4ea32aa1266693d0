/*
 * Translates one alignment into the values that views, texts and stacks expect. Two of the
 * functions depend on the numeric order of the enumeration.
 */
#include "UIToolKit/HorizontalAlignment.h"

#include "platform/views/NSApplication.h"

namespace orvane {

NSLayoutAttribute viewAlignment(HorizontalAlignment alignment) {
    // Indexed by the enumeration's value, so both have to keep the same order.
    constexpr NSLayoutAttribute attributes[] = {NSLayoutAttribute::leading, NSLayoutAttribute::centerX,
                                                NSLayoutAttribute::trailing};
    return attributes[static_cast<int>(alignment)];
}

NSTextAlignment textAlignment(HorizontalAlignment alignment) {
    // There is no text alignment that means the opposite of natural, so a physical side is chosen.
    if (alignment == HorizontalAlignment::invertedNatural)
        return textAlignments::invertedNatural();
    return alignment == HorizontalAlignment::center ? NSTextAlignment::center : NSTextAlignment::natural;
}

NSStackViewGravity stackGravity(HorizontalAlignment alignment) {
    // Gravities count from 1: natural, 0, becomes leading, 1.
    return static_cast<NSStackViewGravity>(static_cast<int>(alignment) + 1);
}

NSTextAlignment textAlignments::invertedNatural() {
    const auto direction = NSApplication::shared().userInterfaceLayoutDirection();
    return direction == NSUserInterfaceLayoutDirection::rightToLeft ? NSTextAlignment::left : NSTextAlignment::right;
}

} // namespace orvane
