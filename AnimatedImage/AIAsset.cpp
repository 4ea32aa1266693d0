/*
 * Builds an asset from a directory, a list of images or a procedure by wrapping each in a source,
 * and makes one frame object for each of the source's frames. The manager is kept only for file
 * sources made here; the others pass null.
 */
#include "AnimatedImage/AIAsset.h"

#include "AnimatedImage/sources/AIFileAssetSourceManager.h"
#include "AnimatedImage/sources/AIImageAssetSource.h"

namespace orvane {

Ref<AIAsset> AIAsset::fromURL(const URL& url) {
    const auto manager = AIFileAssetSourceManager::shared();
    const auto source = manager->source(url);
    return source ? make<AIAsset>(source, manager) : nullptr;
}

AIAsset::AIAsset(std::vector<Ref<NSImage>> images, float framerate)
    : AIAsset(make<AIImageAssetSource>(std::move(images), framerate), nullptr) {}

AIAsset::AIAsset(AIFrameProcedure image, const AIProcedureAssetSource::Format& format)
    : AIAsset(make<AIProcedureAssetSource>(std::move(image), format), nullptr) {}

AIAsset::AIAsset(Ref<AIAssetSource> source, Ref<AIFileAssetSourceManager> manager)
    : source_(std::move(source)), manager_(std::move(manager)) {
    for (const auto& frame : source_->frames())
        frames_.push_back(make<AIAssetFrame>(frame));
}

std::optional<URL> AIAsset::url(std::int64_t index) const {
    // The cast gives null for sources that aren't directories, and the range check comes before
    // `urls` is indexed.
    const auto directory = source_.as<AIFileAssetSource>();
    return directory && index >= 0 && index < frameCount() ? std::optional(directory->urls()[index]) : std::nullopt;
}

} // namespace orvane
