#include "AnimatedImage/sources/AIProcedureAssetSource.h"

namespace orvane {

AIProcedureAssetSource::AIProcedureAssetSource(AIFrameProcedure image, const Format& format)
    : AIAssetSource(format.count), width_(format.width), height_(format.height), framerate_(format.framerate),
      image_(std::move(image)) {}

void AIProcedureAssetSource::loadFrame(std::int64_t index, AITextureCompletion completion) {
    const float time = static_cast<float>(index) * (1 / framerate_);
    // The host may keep copies of its completion on any thread, so what belongs to the main one is taken out there.
    const auto pending = std::make_shared<AITextureCompletion>(std::move(completion));
    image_(index, time, [pending](const CGImage& image) {
        DispatchQueue::main().async([pending, image] {
            if (auto taken = std::exchange(*pending, nullptr))
                AIRenderer::shared()->loadTexture(image, std::move(taken));
        });
    });
}

} // namespace orvane
