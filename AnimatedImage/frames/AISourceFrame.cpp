/*
 * Hands out the living image frame, or makes one and remembers it weakly.
 */
#include "AnimatedImage/frames/AISourceFrame.h"

namespace orvane {

Ref<AIImageFrame> AISourceFrame::frame() {
    Ref<AIImageFrame> frame = frame_.lock();
    if (!frame)
        frame_ = frame = make<AIImageFrame>(index_, loader_);
    return frame;
}

} // namespace orvane
