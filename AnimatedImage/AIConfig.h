#pragma once

/// The host's settings for animated images.
namespace orvane::AIConfig {

/// How many texture loads are handed to the loading thread at once. A renderer reads it when it is made.
inline int maxConcurrentAssetLoadingCount = 30;

} // namespace orvane::AIConfig
