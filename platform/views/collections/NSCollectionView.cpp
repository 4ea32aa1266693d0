/*
 * Builds the views of a collection from its data source and delegate and puts them where the flow
 * layout says. Changing the layout, source or delegate only marks the content as stale; the next
 * layout() reloads it before placing anything. sizes_ and items_ are filled together, so an index
 * from the layout finds its item in items_.
 */
#include "platform/views/collections/NSCollectionView.h"

namespace orvane {

NSCollectionView::NSCollectionView() {
    setAccessibilityRole(NSAccessibilityRole::list);
    setAutoresizingMask(Autoresizing::width);
}

// The layout must not be null, as it is used unchecked. A new one knows no items until the reload
// prepares it.
void NSCollectionView::setCollectionViewLayout(Ref<NSCollectionViewFlowLayout> layout) {
    layout_ = std::move(layout);
    setNeedsReload();
}

void NSCollectionView::setDataSource(Weak<NSCollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    setNeedsReload();
}

void NSCollectionView::setDelegate(Weak<NSCollectionViewDelegateFlowLayout> delegate) {
    delegate_ = std::move(delegate);
    setNeedsReload();
}

// Putting the work off lets several setters in a row share one reload.
void NSCollectionView::setNeedsReload() {
    needsReload_ = true;
    setNeedsLayout();
}

void NSCollectionView::register_(std::function<Ref<NSCollectionViewItem>()> maker,
                                 const NSUserInterfaceItemIdentifier& forItemWithIdentifier) {
    makers_[forItemWithIdentifier] = std::move(maker);
}

// Runs the maker on every call; items are not reused.
Ref<NSCollectionViewItem> NSCollectionView::makeItem(const NSUserInterfaceItemIdentifier& withIdentifier) const {
    const auto maker = makers_.find(withIdentifier);
    if (maker == makers_.end())
        fatalError("No item is registered as " + withIdentifier);
    return maker->second();
}

// If the source or delegate is gone, the old views are still removed and the collection is left
// empty.
void NSCollectionView::reloadData() {
    needsReload_ = false;
    for (const auto& item : std::exchange(items_, {}))
        item->view()->removeFromSuperview();
    sizes_.clear();

    const auto dataSource = dataSource_.lock();
    const auto delegate = delegate_.lock();
    for (int index = 0; dataSource && delegate && index < dataSource->numberOfItems(*this); ++index) {
        sizes_.push_back(delegate->sizeForItemAt(*this, index));
        items_.push_back(dataSource->itemAt(*this, index));
        const auto& view = items_.back()->view();
        view->setTranslatesAutoresizingMaskIntoConstraints(true);
        view->setFrameSize(sizes_.back());
        addSubview(view);
    }
    // The size is the same, but setting it again makes the layout prepare itself with the new
    // sizes.
    setFrameSize(frame().size);
    setNeedsLayout();
}

// Lines depend on the width alone. Unless constraints size the view, the height passed in gives
// way to that of the content: with no insets, one line of items 80 high makes it 80.
void NSCollectionView::setFrameSize(CGSize size) {
    layout_->prepare(sizes_, size.width);
    NSView::setFrameSize(translatesAutoresizingMaskIntoConstraints() ? layout_->collectionViewContentSize() : size);
}

// Also called when the view is taken out; there is then no superview to measure, and the frame
// stays.
void NSCollectionView::viewDidMoveToSuperview() {
    NSView::viewDidMoveToSuperview();
    if (superview() && translatesAutoresizingMaskIntoConstraints())
        setFrame({0, 0, superview()->frame().width(), 0});
}

void NSCollectionView::layout() {
    NSView::layout();
    if (needsReload_)
        reloadData();
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    for (auto [item, frame] : layout_->layoutAttributesForElements({{}, layout_->collectionViewContentSize()})) {
        // Flips the frame about the middle of the view: in a width of 300, an item from 10 to 110
        // moves to 190.
        if (isMirrored)
            frame.origin.x = bounds().width() - frame.maxX();
        items_.at(item)->view()->setFrame(frame);
    }
}

} // namespace orvane
