/*
 * Maps each illustration size to its measures in points and can pin a view to them.
 */
#include "Orvane/foundation/views/IllustrationSize.h"

#include "UIToolKit/Constraints.h"

namespace orvane {

CGSize size(IllustrationSize illuSize) {
    switch (illuSize) {
    case IllustrationSize::small: return {264, 144};
    case IllustrationSize::medium: return {416, 312};
    // Large leaves the switch for the last return, which also answers a value outside the
    // enumeration.
    case IllustrationSize::large: break;
    }
    return {608, 240};
}

void setIlluSize(NSView& view, IllustrationSize illuSize) {
    const auto [width, height] = size(illuSize);
    addSizeConstraints(view, width, height);
}

} // namespace orvane
