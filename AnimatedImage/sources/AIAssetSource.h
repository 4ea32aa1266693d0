#pragma once

#include "AnimatedImage/frames/AISourceFrame.h"

namespace orvane {

/// Where the frames of an asset come from. It knows their number, size and rate, and how one becomes a texture.
class AIAssetSource : public Object, public AIImageFrameLoader {
public:
    /// In points. The textures may have any number of pixels.
    virtual float width() const { return 0; }
    virtual float height() const { return 0; }
    /// Frames a second.
    virtual float framerate() const { return 0; }
    const std::vector<Ref<AISourceFrame>>& frames() const { return frames_; }

protected:
    explicit AIAssetSource(std::int64_t frameCount);

private:
    std::vector<Ref<AISourceFrame>> frames_;
};

} // namespace orvane
