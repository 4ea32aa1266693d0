/*
 * Takes the source's image frame when none is held, then loads it.
 */
#include "AnimatedImage/frames/AIAssetFrame.h"

namespace orvane {

void AIAssetFrame::load(AIImageFrame::Completion completion) {
    if (!frame_)
        frame_ = source_->frame();
    frame_->load(std::move(completion));
}

} // namespace orvane
