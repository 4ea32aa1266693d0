/*
 * Serves frames from images in memory, passing the renderer the picture at the requested index.
 */
#include "AnimatedImage/sources/AIImageAssetSource.h"

namespace orvane {

AIImageAssetSource::AIImageAssetSource(std::vector<Ref<NSImage>> images, float framerate)
    : AIAssetSource(std::ssize(images)), framerate_(framerate), images_(std::move(images)) {}

CGSize AIImageAssetSource::size() const {
    return images_.empty() || !images_.front() ? CGSize() : images_.front()->size();
}

void AIImageAssetSource::loadFrame(std::int64_t index, AITextureCompletion completion) {
    const auto& image = images_[index];
    // A null entry is passed on as an empty image, so its completion still runs.
    AIRenderer::shared()->loadTexture(image ? image->bestCGImage() : CGImage(), std::move(completion));
}

} // namespace orvane
