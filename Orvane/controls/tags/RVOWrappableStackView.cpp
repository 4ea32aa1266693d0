/*
 * Puts the tags into a collection view inside a scroll view whose height constraint follows the
 * content size of the layout. The data source supplies each tag and its size, the flow layout
 * breaks the lines, and the layout subclass then closes each line up to the left. The height is
 * read again after the first layout of the collection view, on new tags, and a moment after the
 * frame changes.
 */
#include "Orvane/controls/tags/RVOWrappableStackView.h"

#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

const NSUserInterfaceItemIdentifier itemIdentifier = "NSView";

/// Neither scrolls nor passes the wheel on.
class TagsScrollView final : public NSScrollView {
public:
    bool scrollWheel(const NSEvent&) override { return true; }
};

/// Moves every line to the left inset.
class TagsViewLayout final : public NSCollectionViewFlowLayout {
public:
    // The base has already broken the lines; only the x of each item changes here, so an item
    // keeps its line. With an inset of 0 and a spacing of 8, widths of 50 and 30 start at 0 and
    // 58, and a third tag on that line at 88 + 8 = 96.
    std::vector<NSCollectionViewLayoutAttributes> layoutAttributesForElements(const CGRect& in) const override {
        auto attributes = NSCollectionViewFlowLayout::layoutAttributesForElements(in);
        // The code below reads the first element, which an empty list doesn't have.
        if (attributes.empty())
            return attributes;
        CGFloat x = sectionInset.left;
        // The first item sets the line's bottom; since it starts above that, the loop doesn't take
        // it for a new line.
        CGFloat lineBottom = attributes.front().frame.maxY();
        for (auto& attribute : attributes) {
            // A line may follow the one above without a gap, so starting at its bottom starts a new one.
            if (attribute.frame.minY() >= lineBottom) {
                x = sectionInset.left;
                lineBottom = attribute.frame.maxY();
            }
            attribute.frame.origin.x = x;
            x += attribute.frame.width() + minimumInteritemSpacing;
            // An item that reaches lower extends the line: after bottoms of 20 and 26, a new line
            // has to start at 26 or below.
            lineBottom = std::max(lineBottom, attribute.frame.maxY());
        }
        return attributes;
    }
};

/// Says when it has made and placed its items, which it does only once it knows its width.
class TagsCollectionView final : public NSCollectionView {
public:
    std::function<void()> didLayOut;

protected:
    // The base goes first, so the callback finds the items placed and the content size up to date.
    void layout() override {
        NSCollectionView::layout();
        invokeCallback(*this, didLayOut);
    }
};

// A bare holder. The tag is put into its view by the data source, which also keeps the tags alive.
class TagsViewCollectionViewItem final : public NSCollectionViewItem {
protected:
    void loadView() override { setView(views::make()); }
};

} // namespace

/// Hands out the tags as the items, each as wide as it wants to be but no wider than the cloud.
class RVOWrappableStackView::TagsViewDataSourceDelegate final : public Object,
                                                                public NSCollectionViewDataSource,
                                                                public NSCollectionViewDelegateFlowLayout {
public:
    explicit TagsViewDataSourceDelegate(NSViews items) : items(std::move(items)) {}

    int numberOfItems(NSCollectionView&) override { return static_cast<int>(items.size()); }

    Ref<NSCollectionViewItem> itemAt(NSCollectionView& collectionView, int index) override {
        auto item = collectionView.makeItem(itemIdentifier);
        emplaceContentView(*item->view(), items.at(index), true);
        return item;
    }

    // In a cloud 200 wide, a tag that wants 120 keeps its size, while one that wants 260 is
    // measured again at 200 and comes back higher. While the collection view still has no width,
    // every tag wider than 0 takes the second way, so a height read then is not final.
    CGSize sizeForItemAt(NSCollectionView& collectionView, int index) override {
        const Ref<NSView>& tag = items.at(index);
        CGSize size = tag->fittingSize();
        const CGFloat width = collectionView.frame().width();
        if (width < size.width) {
            // Too wide for the cloud: measured at its width, so that it wraps.
            const auto container = views::make();
            NSLayoutConstraint::activate({container->widthAnchor() == width});
            emplaceContentView(*container, tag, true);
            container->layoutSubtreeIfNeeded();
            size = container->fittingSize();
            // The container lasts only for this block, so the tag has to leave it. A tag that was
            // on show is now out of its item until itemAt places it again.
            tag->removeFromSuperview();
        }
        return size;
    }

    NSViews items;
};

RVOWrappableStackView::RVOWrappableStackView(NSViews tagViews, CGSize spacing)
    : BRXFillView(CGRect{}), tagsViewDD_(make<TagsViewDataSourceDelegate>(std::move(tagViews))),
      scrollView_(make<TagsScrollView>()),
      debouncerContentSizeUpdate_(make<ActionDebouncer>(0.2, DispatchQueue::main())) {
    const auto collectionView = make<TagsCollectionView>();
    // This view owns the collection view, which holds the callback, so a strong capture would be a
    // cycle. The flag is cleared before the height is read; a layout pass caused by the new height
    // therefore doesn't measure again.
    collectionView->didLayOut = weakly(this, [this] {
        if (std::exchange(awaitsFirstMeasure_, false))
            updateHeight();
    });
    collectionView_ = collectionView;
    scrollView_->setDocumentView(collectionView_);
    scrollView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView_->setHasVerticalScroller(false);
    scrollView_->setHasHorizontalScroller(false);
    emplaceContentView(*this, scrollView_, true);

    const auto layout = make<TagsViewLayout>();
    layout->minimumInteritemSpacing = spacing.width;
    layout->minimumLineSpacing = spacing.height;
    collectionView_->setCollectionViewLayout(layout);
    // Both references are weak; the member of this view is what keeps the object alive.
    collectionView_->setDelegate(Weak<NSCollectionViewDelegateFlowLayout>(tagsViewDD_));
    collectionView_->setDataSource(Weak<NSCollectionViewDataSource>(tagsViewDD_));
    collectionView_->register_([] { return make<TagsViewCollectionViewItem>(); }, itemIdentifier);
    // Left inactive here, because layout() takes an inactive constraint as the sign of its first
    // pass.
    constraintHeightCollectionView_ = scrollView_->heightAnchor() == 0;
}

void RVOWrappableStackView::updateHeight() {
    const CGFloat height = collectionView_->collectionViewLayout().collectionViewContentSize().height;
    if (height == constraintHeightCollectionView_->constant())
        return;
    constraintHeightCollectionView_->setConstant(height);
    setNeedsLayout();
}

void RVOWrappableStackView::layout() {
    BRXFillView::layout();
    if (constraintHeightCollectionView_->isActive())
        return;
    constraintHeightCollectionView_->setActive(true);
    updateHeight();
    // The collection view learns its width, and makes its items, only after this.
    awaitsFirstMeasure_ = true;
}

void RVOWrappableStackView::update(NSViews tagViews) {
    // The new tags must be in place before the reload, which asks the data source for their number
    // and views.
    tagsViewDD_->items = std::move(tagViews);
    collectionView_->reloadData();
    updateHeight();
}

void RVOWrappableStackView::setFrame(const CGRect& frame) {
    // Compared before the base stores the new frame; afterwards the two would be equal.
    const bool changes = frame != this->frame();
    BRXFillView::setFrame(frame);
    if (!changes)
        return;
    // The action runs later, when this view may be gone, hence the weak capture. Reading the
    // height can measure a wide tag and so take it out of its item; the reload after it has itemAt
    // put the tag back.
    debouncerContentSizeUpdate_->execute(weakly(this, [this] {
        updateHeight();
        collectionView_->reloadData();
    }));
}

} // namespace orvane
