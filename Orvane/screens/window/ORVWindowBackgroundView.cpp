/*
 * Makes a new gradient view at each call and returns it as a plain `NSView`.
 */
#include "Orvane/screens/window/ORVWindowBackgroundView.h"

#include "host/BrenvaUIKit/views/BRXGradientView.h"

namespace orvane {

Ref<NSView> ORVWindowBackgroundView::create() {
    return make<BRXGradientView>();
}

} // namespace orvane
