#pragma once

#include "platform/views/NSView.h"

namespace orvane::ORVWindowBackgroundView {

/// The background of a host window: the kit's gradient as it comes.
Ref<NSView> create();

} // namespace orvane::ORVWindowBackgroundView
