#pragma once

namespace orvane::AIAnimatedImage {

/// Whether animated images can be drawn on this machine. The answer is remembered; `force` works it out afresh.
bool isSupported(bool force = false);

} // namespace orvane::AIAnimatedImage
