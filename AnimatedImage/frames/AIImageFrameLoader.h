#pragma once

#include "AnimatedImage/rendering/AIRenderer.h"

#include <cstdint>

namespace orvane {

/// Makes the texture of a frame.
class AIImageFrameLoader {
public:
    /// `index` is that of an existing frame. The completion runs once, on the main thread, possibly inside this call.
    virtual void loadFrame(std::int64_t index, AITextureCompletion completion) = 0;

protected:
    ~AIImageFrameLoader() = default;
};

} // namespace orvane
