/*
 * Spreads the change in a parent's size over the flexible parts of a frame, one axis at a time:
 * the mask's lowest three bits serve x, the next three y.
 */
#include "platform/layers/Autoresizing.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

/// `flexible` has a bit each for the margin before, the length and the margin after.
void resizeAxis(CGFloat& start, CGFloat& length, int flexible, CGFloat oldTotal, CGFloat newTotal) {
    std::array weights{start, length, oldTotal - start - length};
    CGFloat sum = 0;
    // The tiny minimum lets a flexible part of no or negative length take the change when it is
    // alone. With parts 10, 30 and 60, the last two flexible, a growth of 30 adds 30 / 90 * 30 =
    // 10 to the length.
    for (int part = 0; part < 3; ++part)
        sum += weights[part] = flexible & (1 << part) ? std::max(weights[part], 1e-9) : 0;
    if (sum > 0) {
        start += weights[0] / sum * (newTotal - oldTotal);
        length = std::max(length + weights[1] / sum * (newTotal - oldTotal), 0.0);
    }
}

} // namespace

CGRect autoresized(const CGRect& frame, AutoresizingMask mask, CGSize oldParentSize, CGSize newParentSize) {
    CGRect resized = frame;
    resizeAxis(resized.origin.x, resized.size.width, mask.rawValue(), oldParentSize.width, newParentSize.width);
    resizeAxis(resized.origin.y, resized.size.height, mask.rawValue() >> 3, oldParentSize.height, newParentSize.height);
    return resized;
}

} // namespace orvane
