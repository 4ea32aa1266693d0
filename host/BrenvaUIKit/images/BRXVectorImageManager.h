#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"

#include <list>
#include <map>

namespace orvane {

/// Renders vector images, and keeps the pixels of those used last. Main thread only.
class BRXVectorImageManager {
public:
    struct CachePolicy {
        bool ignoreCached;
        bool storeToCache;
    };

    /// The most that the cache holds, in bytes.
    static constexpr std::size_t capacity = 24 << 20;

    static BRXVectorImageManager& shared();

    /// An image that is rendered through the cache at whatever scale and in whatever theme it is shown.
    Ref<NSImage> image(const BRXVectorImage& vector, CachePolicy policy = {false, true});
    /// The pixels at `scale` pixels a point. None when the handler didn't draw.
    CGImage bitmap(const BRXVectorImage& vector, CGFloat scale, CachePolicy policy = {false, true});

private:
    /// The name, and all the numbers that decide the pixels.
    using Key = std::pair<std::string, std::vector<CGFloat>>;
    using Entries = std::list<std::pair<Key, CGImage>>;

    void store(const Key& key, const CGImage& bitmap);
    void remove(Entries::iterator entry);

    /// The most recently used comes first.
    Entries entries_;
    std::map<Key, Entries::iterator> index_;
    std::size_t cost_ = 0;
};

} // namespace orvane
