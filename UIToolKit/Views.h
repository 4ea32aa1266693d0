#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Plain views that are ready for constraints.
namespace views {

Ref<NSView> make();
Ref<NSView> make(CGFloat width, CGFloat height);
Ref<NSView> makeWithSquare(CGFloat square);
Ref<NSView> makeWithWidth(CGFloat width);
Ref<NSView> makeWithHeight(CGFloat height);
/// Takes up the spare room of a stack.
Ref<NSView> spacer();

} // namespace views

} // namespace orvane
