#pragma once

#include "platform/views/NSViewController.h"
#include "platform/views/collections/NSCollectionViewFlowLayout.h"

#include <map>

namespace orvane {

class NSCollectionView;

/// The controller of one item's view.
class NSCollectionViewItem : public NSViewController {};

class NSCollectionViewDataSource {
public:
    virtual int numberOfItems(NSCollectionView& collectionView) = 0;
    virtual Ref<NSCollectionViewItem> itemAt(NSCollectionView& collectionView, int index) = 0;

protected:
    ~NSCollectionViewDataSource() = default;
};

class NSCollectionViewDelegateFlowLayout {
public:
    virtual CGSize sizeForItemAt(NSCollectionView& collectionView, int index) = 0;

protected:
    ~NSCollectionViewDelegateFlowLayout() = default;
};

/// Shows one section of a few items where a flow layout puts them, mirrored under a right-to-left layout. Every item
/// has a view. As a document it takes the width of its clip view and the height of its items.
class NSCollectionView : public NSView {
public:
    NSCollectionView();

    NSCollectionViewFlowLayout& collectionViewLayout() const { return *layout_; }
    void setCollectionViewLayout(Ref<NSCollectionViewFlowLayout> layout);
    void setDataSource(Weak<NSCollectionViewDataSource> dataSource);
    void setDelegate(Weak<NSCollectionViewDelegateFlowLayout> delegate);

    void register_(std::function<Ref<NSCollectionViewItem>()> maker,
                   const NSUserInterfaceItemIdentifier& forItemWithIdentifier);
    /// The identifier must have been registered.
    Ref<NSCollectionViewItem> makeItem(const NSUserInterfaceItemIdentifier& withIdentifier) const;

    /// Measures and makes all items anew. A change of width alone keeps their sizes, and only breaks the lines again.
    void reloadData();

    bool isFlipped() const override { return true; }
    void setFrameSize(CGSize size) override;

protected:
    void layout() override;
    void viewDidMoveToSuperview() override;

private:
    void setNeedsReload();

    Ref<NSCollectionViewFlowLayout> layout_ = make<NSCollectionViewFlowLayout>();
    Weak<NSCollectionViewDataSource> dataSource_;
    Weak<NSCollectionViewDelegateFlowLayout> delegate_;
    std::map<NSUserInterfaceItemIdentifier, std::function<Ref<NSCollectionViewItem>()>> makers_;
    std::vector<CGSize> sizes_;
    std::vector<Ref<NSCollectionViewItem>> items_;
    bool needsReload_ = true;
};

} // namespace orvane
