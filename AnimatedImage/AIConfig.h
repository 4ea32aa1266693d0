#pragma once

#include <cstddef>

/// The host's settings for animated images.
namespace orvane::AIConfig {

/// How many texture loads are handed to the loading thread at once. A renderer reads it when it is made.
inline int maxConcurrentAssetLoadingCount = 30;

/// How many bytes of decoded frames an animation view keeps, at most: the frames it will show next. The frame on show
/// and the one after it are kept whatever their size. A view reads it as it plays.
inline std::size_t decodedFramesBudget = std::size_t{64} << 20;

} // namespace orvane::AIConfig
