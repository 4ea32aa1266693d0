/*
 * Works out support by asking the shared renderer for both a device and a pipeline state, then
 * remembers the answer.
 */
#include "AnimatedImage/AIAnimatedImage.h"

#include "AnimatedImage/rendering/AIRenderer.h"

namespace orvane {

bool AIAnimatedImage::isSupported(bool force) {
    static std::optional<bool> answer;
    if (force || !answer) {
        const auto renderer = AIRenderer::shared();
        answer = renderer->device() && renderer->pipelineState();
    }
    return *answer;
}

} // namespace orvane
