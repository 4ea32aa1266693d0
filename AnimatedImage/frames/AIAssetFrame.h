#pragma once

#include "AnimatedImage/frames/AISourceFrame.h"

namespace orvane {

/// One frame of one asset. From its first load until it is released, it keeps the frame's texture alive.
class AIAssetFrame final : public Object {
public:
    explicit AIAssetFrame(Ref<AISourceFrame> source) : source_(std::move(source)) {}

    /// Null until the frame has been asked for.
    const Ref<AIImageFrame>& frame() const { return frame_; }
    Ref<MTLTexture> texture() const { return frame_ ? frame_->texture() : nullptr; }

    /// As `AIImageFrame::load`.
    void load(AIImageFrame::Completion completion = {});
    /// The texture goes, unless another asset of the same source holds it.
    void releaseFrame() { frame_ = nullptr; }

private:
    Ref<AISourceFrame> source_;
    Ref<AIImageFrame> frame_;
};

} // namespace orvane
