#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/Halvex/reactive/ActionDebouncer.h"
#include "platform/views/collections/NSCollectionView.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {

/// Small views, the tags, set out like words: from the left, onto a new line where the next one doesn't fit, every
/// line starting at the left inset. It is as high as all its lines and never scrolls.
///
/// - Shows: the tags, line after line.
/// - States: none.
/// - Keys: none of its own.
/// - Accessibility: none of its own; the tags are read in their order.
/// - Reports: none.
/// - Owner: the view that places it; it keeps the tags that it was given.
class RVOWrappableStackView final : public BRXFillView {
public:
    /// `spacing.width` lies between the tags of a line, `spacing.height` between lines.
    RVOWrappableStackView(NSViews tagViews, CGSize spacing);

    /// Takes the new height at once.
    void update(NSViews tagViews);

    /// The height follows a change of frame 0.2 s after the last of a burst.
    void setFrame(const CGRect& frame) override;

protected:
    void layout() override;

private:
    class TagsViewDataSourceDelegate;

    void updateHeight();

    Ref<TagsViewDataSourceDelegate> tagsViewDD_;
    Ref<NSScrollView> scrollView_;
    Ref<NSCollectionView> collectionView_;
    Ref<NSLayoutConstraint> constraintHeightCollectionView_;
    Ref<ActionDebouncer> debouncerContentSizeUpdate_;
    bool awaitsFirstMeasure_ = false;
};

} // namespace orvane
