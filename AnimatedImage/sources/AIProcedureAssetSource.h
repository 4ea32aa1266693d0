#pragma once

#include "AnimatedImage/sources/AIAssetSource.h"

namespace orvane {

/// Draws the frame with the given index, which is due `time` seconds into the animation. It is called on the main
/// thread, and must call `completion` once: at once or later, from any thread, with an image or with none.
using AIFrameProcedure = std::function<void(std::int64_t index, double time, std::function<void(CGImage)> completion)>;

/// Frames that the host draws when they are needed.
class AIProcedureAssetSource final : public AIAssetSource {
public:
    struct Format {
        float width = 0, height = 0;
        std::int64_t count = 0;
        float framerate = 0;
    };

    AIProcedureAssetSource(AIFrameProcedure image, const Format& format);

    float width() const override { return width_; }
    float height() const override { return height_; }
    float framerate() const override { return framerate_; }
    void loadFrame(std::int64_t index, AITextureCompletion completion) override;

private:
    float width_, height_, framerate_;
    AIFrameProcedure image_;
};

} // namespace orvane
