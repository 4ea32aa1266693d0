#pragma once

#include "AnimatedImage/frames/AIImageFrameLoader.h"
#include "platform/core/Weak.h"

#include <vector>

namespace orvane {

/// The texture of one frame, and how its loading stands. The assets of a source share it. Main thread only.
class AIImageFrame final : public Object {
public:
    using Completion = std::function<void()>;

    AIImageFrame(std::int64_t index, Weak<AIImageFrameLoader> loader) : index_(index), loader_(std::move(loader)) {}

    bool isLoading() const { return loading_; }
    /// Of the last load.
    const std::optional<std::string>& error() const { return error_; }
    const Ref<MTLTexture>& texture() const { return texture_; }

    /// Runs the completion, if any, when the frame has its texture or has failed to get one. A load that is under
    /// way is joined, and a frame that failed is tried again.
    void load(Completion completion);

private:
    void finishLoading(const Completion& completion);

    std::int64_t index_;
    Weak<AIImageFrameLoader> loader_;
    bool loading_ = false;
    std::optional<std::string> error_;
    Ref<MTLTexture> texture_;
    std::vector<Completion> latecomers_;
};

} // namespace orvane
