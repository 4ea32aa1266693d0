#pragma once

#include "AnimatedImage/sources/AIFileAssetSource.h"
#include "AnimatedImage/sources/WeakCache.h"

namespace orvane {

/// Lets the assets of one directory share a source, and so its textures. Main thread only.
class AIFileAssetSourceManager final : public Object {
public:
    /// The manager lives for as long as an asset holds it.
    static Ref<AIFileAssetSourceManager> shared();

    /// Reads the directory only if no source of it is alive. Null when it can't be read.
    Ref<AIFileAssetSource> source(const URL& url);

private:
    WeakCache<URL, AIFileAssetSource> cache_;
};

} // namespace orvane
