/*
 * Makes images that render their drawing when they are drawn, and caches the bitmaps. entries_
 * runs from the most to the least recently used and index_ finds an entry by key, so both must
 * change together, with cost_ as the sum over the entries.
 */
#include "host/BrenvaUIKit/images/BRXVectorImageManager.h"

#include <cmath>

namespace orvane {
namespace {

std::size_t costOf(const CGImage& bitmap) {
    constexpr std::size_t bookkeeping = 512;
    // A bitmap of 32 by 32 costs 4096 + 512 = 4608.
    return std::size_t{4} * bitmap.width() * bitmap.height() + bookkeeping;
}

} // namespace

BRXVectorImageManager& BRXVectorImageManager::shared() {
    static BRXVectorImageManager manager;
    return manager;
}

Ref<NSImage> BRXVectorImageManager::image(const BRXVectorImage& vector, CachePolicy policy) {
    // Scale, appearance and colours are read at each drawing, not here. The handler holds a plain
    // pointer to the manager, which must outlive the image.
    auto image = make<NSImage>(vector.size(), [this, vector, policy](CGContext& context, const CGRect& rect) {
        if (const CGImage pixels = bitmap(vector, context.scale(), policy))
            context.draw(pixels, rect);
    });
    image->setName(vector.name());
    image->setDirectional(vector.isDirectional());
    return image;
}

CGImage BRXVectorImageManager::bitmap(const BRXVectorImage& vector, CGFloat scale, CachePolicy policy) {
    const auto& [size, rotation] = vector.canvas();
    // Whole pixels: 15 points at a scale of 1.5 are 22.5, which becomes 23.
    const CGSize pixels{std::round(size.width * scale), std::round(size.height * scale)};
    if (pixels.isEmpty())
        return {};

    const auto appearance = static_cast<CGFloat>(currentAppearance::value());
    Key key{vector.name(), {size.width, size.height, rotation, pixels.width, pixels.height, appearance}};
    for (const NSColor& color : vector.colors()) {
        // Resolved values are in the key, so a colour that changes with the theme leads to another
        // bitmap.
        const auto [red, green, blue, alpha] = color.resolved();
        key.second.insert(key.second.end(), {red, green, blue, alpha});
    }
    if (const auto found = index_.find(key); found != index_.end() && !policy.ignoreCached) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }

    bool didDraw = false;
    CGImage rendered = CGContext::render(pixels, 1, [&](CGContext& context) {
        // Uses the rounded size, 23 / 15 in the example above, so that the drawing fills the
        // bitmap to its edge.
        context.scaleBy(pixels.width / vector.size().width, pixels.height / vector.size().height);
        didDraw = vector.draw(context, {{}, vector.size()});
    });
    // A failed drawing isn't stored, so the next request tries again.
    if (!didDraw)
        return {};
    if (policy.storeToCache)
        store(key, rendered);
    return rendered;
}

void BRXVectorImageManager::store(const Key& key, const CGImage& bitmap) {
    // Storing it would push out every entry, itself included.
    if (costOf(bitmap) > capacity)
        return;
    if (const auto former = index_.find(key); former != index_.end())
        remove(former->second);
    entries_.emplace_front(key, bitmap);
    index_.emplace(key, entries_.begin());
    cost_ += costOf(bitmap);
    // Ends before the new entry at the front, which fits by itself.
    while (cost_ > capacity)
        remove(std::prev(entries_.end()));
}

void BRXVectorImageManager::remove(Entries::iterator entry) {
    cost_ -= costOf(entry->second);
    // The index goes first, because the key is read from the entry that is erased next.
    index_.erase(entry->first);
    entries_.erase(entry);
}

} // namespace orvane
