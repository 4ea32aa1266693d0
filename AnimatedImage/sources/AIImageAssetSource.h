#pragma once

#include "AnimatedImage/sources/AIAssetSource.h"
#include "platform/graphics/NSImage.h"

namespace orvane {

/// Frames from a list of images. The first one gives the size.
class AIImageAssetSource final : public AIAssetSource {
public:
    AIImageAssetSource(std::vector<Ref<NSImage>> images, float framerate);

    float width() const override { return static_cast<float>(size().width); }
    float height() const override { return static_cast<float>(size().height); }
    float framerate() const override { return framerate_; }
    void loadFrame(std::int64_t index, AITextureCompletion completion) override;

private:
    CGSize size() const;

    float framerate_;
    std::vector<Ref<NSImage>> images_;
};

} // namespace orvane
