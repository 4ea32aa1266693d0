/*
 * Breaks items into lines from their sizes and a width, and keeps the resulting frames for the
 * collection view to read. prepare() must run again after a change of sizes, width, spacing or
 * insets, since queries only filter the stored frames.
 */
#include "platform/views/collections/NSCollectionViewFlowLayout.h"

#include <algorithm>
#include <cmath>

namespace orvane {

void NSCollectionViewFlowLayout::prepare(const std::vector<CGSize>& itemSizes, CGFloat width) {
    attributes_.clear();
    const int count = static_cast<int>(itemSizes.size());
    const CGFloat room = width - sectionInset.left - sectionInset.right;
    CGFloat bottom = sectionInset.top;
    for (int first = 0, end = 0; first < count; first = end) {
        // The first item is taken untested, so one wider than the room gets its own line and the
        // loop still advances.
        CGSize line = itemSizes[end++];
        for (; end < count && line.width + minimumInteritemSpacing + itemSizes[end].width <= room; ++end)
            line = {line.width + minimumInteritemSpacing + itemSizes[end].width,
                    std::max(line.height, itemSizes[end].height)};

        const CGFloat top = first == 0 ? bottom : bottom + minimumLineSpacing;
        // The last line stays packed, and a lone item would divide by zero. In a room of 340,
        // three items 100 wide with spacing 10 take 320; the spare 20 adds 10 to each gap, giving
        // x of 0, 120 and 240.
        const CGFloat spread = end < count && end - first > 1 ? (room - line.width) / (end - first - 1) : 0;
        CGFloat x = sectionInset.left;
        for (int item = first; item < end; ++item) {
            const CGSize size = itemSizes[item];
            // Only the stored x is rounded; the running one keeps its fraction, so errors don't
            // add up along the line.
            attributes_.push_back({item, {{std::round(x), top + std::floor((line.height - size.height) / 2)}, size}});
            x += size.width + minimumInteritemSpacing + spread;
        }
        bottom = top + line.height;
    }
    contentSize_ = {width, count > 0 ? bottom + sectionInset.bottom : 0};
}

// Compares heights only, and keeps items that merely touch the edge.
std::vector<NSCollectionViewLayoutAttributes>
NSCollectionViewFlowLayout::layoutAttributesForElements(const CGRect& in) const {
    auto touching = attributes_;
    std::erase_if(touching, [&](const auto& element) {
        return element.frame.minY() > in.maxY() || element.frame.maxY() < in.minY();
    });
    return touching;
}

} // namespace orvane
