#pragma once

#include "platform/graphics/CGContext.h"

namespace orvane {

/// Lets `paint` draw straight into the context, and then puts back what lay outside the corners of `outline`, a
/// rectangle rounded by at most `radius` that the context is already clipped to.
///
/// Masking a transparency layer would be simpler, but text comes out heavier on a clear sheet than on its background.
void paintInsideCorners(CGContext& context, const CGPath& outline, CGFloat radius, const std::function<void()>& paint);

} // namespace orvane
