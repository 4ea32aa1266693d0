/*
 * Reads and sets clipping on the view's layer, which must already exist.
 */
#include "UIToolKit/LayerMasks.h"

namespace orvane {

bool layerMaskToBounds(const NSView& view) {
    return view.layer()->masksToBounds();
}

void setLayerMaskToBounds(NSView& view, bool masks) {
    view.layer()->setMasksToBounds(masks);
}

} // namespace orvane
