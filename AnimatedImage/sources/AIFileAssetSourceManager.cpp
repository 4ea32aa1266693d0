/*
 * Looks for a living source of the URL before reading the directory, and caches a new one weakly.
 */
#include "AnimatedImage/sources/AIFileAssetSourceManager.h"

namespace orvane {

Ref<AIFileAssetSourceManager> AIFileAssetSourceManager::shared() {
    static Weak<AIFileAssetSourceManager> current;
    Ref<AIFileAssetSourceManager> manager = current.lock();
    if (!manager)
        current = manager = make<AIFileAssetSourceManager>();
    return manager;
}

Ref<AIFileAssetSource> AIFileAssetSourceManager::source(const URL& url) {
    if (auto cached = cache_.find(url))
        return cached;
    auto source = AIFileAssetSource::fromURL(url);
    // A failed read is not remembered, so the next call tries the directory again.
    if (source)
        cache_.store(url, source);
    return source;
}

} // namespace orvane
