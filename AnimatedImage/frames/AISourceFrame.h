#pragma once

#include "AnimatedImage/frames/AIImageFrame.h"

namespace orvane {

/// The place of one frame in a source. It lets assets find each other's texture without keeping it alive.
class AISourceFrame final : public Object {
public:
    AISourceFrame(std::int64_t index, Weak<AIImageFrameLoader> loader) : index_(index), loader_(std::move(loader)) {}

    /// The image frame that someone still holds, or else a new one that has not been loaded.
    Ref<AIImageFrame> frame();

private:
    std::int64_t index_;
    Weak<AIImageFrame> frame_;
    Weak<AIImageFrameLoader> loader_;
};

} // namespace orvane
