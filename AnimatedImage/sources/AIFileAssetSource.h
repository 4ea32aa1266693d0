#pragma once

#include "AnimatedImage/sources/AIAssetSource.h"
#include "AnimatedImage/sources/AIFileAssetInfo.h"

namespace orvane {

/// Frames from an asset directory: a metadata file, and one PNG or JPEG file a frame. Shorter names come first, so
/// that "f2.png" is before "f10.png".
class AIFileAssetSource final : public AIAssetSource {
public:
    static constexpr std::string_view metadataFile = "_anim.json";

    /// Null when the directory can't be read. What is wrong with its metadata is written to standard output.
    static Ref<AIFileAssetSource> fromURL(const URL& url);

    AIFileAssetSource(URL url, AIFileAssetInfo info, std::vector<URL> urls);

    const URL& url() const { return url_; }
    /// The frame files, in order.
    const std::vector<URL>& urls() const { return urls_; }

    float width() const override { return static_cast<float>(info_.width); }
    float height() const override { return static_cast<float>(info_.height); }
    float framerate() const override { return static_cast<float>(info_.framerate); }
    /// A frame that has failed fails again at once until its file changes.
    void loadFrame(std::int64_t index, AITextureCompletion completion) override;

private:
    /// What tells a file that has been written again from the one that failed.
    struct FileState {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool exists = false;

        bool operator==(const FileState&) const = default;
    };
    struct Failure {
        FileState state;
        std::string error;
    };

    URL url_;
    AIFileAssetInfo info_;
    std::vector<URL> urls_;
    static FileState fileState(const URL& url);

    /// Main thread only, as the loads' completions are.
    std::vector<std::optional<Failure>> failures_;
};

} // namespace orvane
