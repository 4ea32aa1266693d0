#pragma once

#include "platform/views/NSImageView.h"

namespace orvane {

/// A new image: the whole of `image` stretched to the size.
Ref<NSImage> resize(const NSImage& image, CGFloat w, CGFloat h);
/// A new image: `image` composited onto nothing.
Ref<NSImage> transform(const NSImage& image, NSCompositingOperation withOperation, CGFloat opacity);

/// An image view that is ready for constraints.
Ref<NSImageView> makeImageView(Ref<NSImage> img);

} // namespace orvane
