/*
 * Makes one source frame for each index, with a weak way back to the source as its loader.
 */
#include "AnimatedImage/sources/AIAssetSource.h"

namespace orvane {

AIAssetSource::AIAssetSource(std::int64_t frameCount) {
    if (frameCount < 0)
        fatalError("A frame count can't be negative");
    for (std::int64_t index = 0; index < frameCount; ++index)
        frames_.push_back(make<AISourceFrame>(index, this));
}

} // namespace orvane
