#pragma once

#include "AnimatedImage/frames/AIAssetFrame.h"
#include "AnimatedImage/sources/AIProcedureAssetSource.h"

namespace orvane {

class AIFileAssetSourceManager;
class NSImage;

/// An animated image, for an `AIAnimationView` to show. Nothing is loaded until a view asks for a frame, and the
/// textures go with the asset. Main thread only.
class AIAsset final : public Object {
public:
    /// The asset in a directory (see `AIFileAssetSource`), or null when that can't be read.
    static Ref<AIAsset> fromURL(const URL& url);

    AIAsset(std::vector<Ref<NSImage>> images, float framerate);
    AIAsset(AIFrameProcedure image, const AIProcedureAssetSource::Format& format);
    AIAsset(Ref<AIAssetSource> source, Ref<AIFileAssetSourceManager> manager);

    std::int64_t frameCount() const { return std::ssize(frames_); }
    /// In points.
    float width() const { return source_->width(); }
    float height() const { return source_->height(); }
    /// Frames a second.
    float framerate() const { return source_->framerate(); }
    /// The file of a frame. None for an asset that is not from a directory, or for an index that it lacks.
    std::optional<URL> url(std::int64_t index) const;

    // For the animation view.

    const std::vector<Ref<AIAssetFrame>>& frames() const { return frames_; }
    AIAssetSource& source() const { return *source_; }

private:
    std::vector<Ref<AIAssetFrame>> frames_;
    Ref<AIAssetSource> source_;
    Ref<AIFileAssetSourceManager> manager_;
};

} // namespace orvane
