#pragma once

#include "platform/core/Weak.h"
#include "platform/graphics/Geometry.h"

#include <vector>

namespace orvane {

/// Where one item goes, with y down and as for a left-to-right layout.
struct NSCollectionViewLayoutAttributes {
    int item = 0;
    CGRect frame;
};

/// Sets items in lines, each line taking as many as fit. Full lines are spread over the width; items are centred on
/// their line.
class NSCollectionViewFlowLayout : public Object {
public:
    CGFloat minimumInteritemSpacing = 10;
    CGFloat minimumLineSpacing = 10;
    NSEdgeInsets sectionInset;

    /// Called by the collection view when its items or its width have changed.
    void prepare(const std::vector<CGSize>& itemSizes, CGFloat width);

    CGSize collectionViewContentSize() const { return contentSize_; }
    /// In the order of the items.
    virtual std::vector<NSCollectionViewLayoutAttributes> layoutAttributesForElements(const CGRect& in) const;

private:
    std::vector<NSCollectionViewLayoutAttributes> attributes_;
    CGSize contentSize_;
};

} // namespace orvane
