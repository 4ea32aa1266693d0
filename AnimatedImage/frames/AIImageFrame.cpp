#include "AnimatedImage/frames/AIImageFrame.h"

namespace orvane {

void AIImageFrame::load(Completion completion) {
    if (loading_) {
        if (completion)
            latecomers_.push_back(std::move(completion));
        return;
    }
    const auto loader = loader_.lock();
    if (texture_ || !loader)
        return invokeCallback(*this, std::move(completion));

    loading_ = true;
    loader->loadFrame(index_, [frame = Ref(this), completion = std::move(completion)](auto texture, auto error) {
        frame->texture_ = std::move(texture);
        frame->error_ = std::move(error);
        frame->finishLoading(completion);
    });
}

void AIImageFrame::finishLoading(const Completion& completion) {
    loading_ = false;
    const auto latecomers = std::exchange(latecomers_, {});
    // A load is abandoned when the renderer it was queued on goes. Those who joined it since have another.
    const bool wasAbandoned = !texture_ && !error_;
    invokeCallback(*this, completion);
    for (const Completion& latecomer : latecomers)
        wasAbandoned ? load(latecomer) : latecomer();
}

} // namespace orvane
