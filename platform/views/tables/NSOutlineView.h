#pragma once

#include "platform/views/tables/NSTableView.h"

#include <unordered_map>

namespace orvane {

class NSOutlineView;

/// An item is any object, and is known by its identity. Null stands for the outline's unseen root.
class NSOutlineViewDataSource {
public:
    virtual int numberOfChildren(NSOutlineView& outlineView, const Ref<Object>& ofItem) = 0;
    virtual Ref<Object> child(NSOutlineView& outlineView, int index, const Ref<Object>& ofItem) = 0;
    virtual bool isItemExpandable(NSOutlineView& outlineView, const Ref<Object>& item) = 0;

protected:
    ~NSOutlineViewDataSource() = default;
};

/// As `NSTableViewDelegate`, by item.
class NSOutlineViewDelegate {
public:
    /// Rows of one kind are alike: they have the same height, whatever their items.
    using RowKind = const void*;

    virtual Ref<NSView> viewForItem(NSOutlineView& outlineView, const Ref<Object>& item) = 0;
    virtual std::optional<CGFloat> heightOfRowByItem(NSOutlineView&, const Ref<Object>&) { return std::nullopt; }
    /// The kind of the child at `index` of `ofItem`, told without making it, or null for a row whose height is its
    /// own. Only the first row of each kind is asked for its height, and the others take it until the next reload.
    virtual std::optional<RowKind> kindOfChild(NSOutlineView&, int, const Ref<Object>&) { return std::nullopt; }

protected:
    ~NSOutlineViewDelegate() = default;
};

/// A table of items that can have children. It counts an item's children when that is first expanded, and asks for
/// a child only as its row comes into sight or is looked for, so that a long list costs no more than the rows on show.
/// It holds the expanded items until the next reload, over which they stay expanded.
class NSOutlineView : public NSTableView {
public:
    NSOutlineView();
    ~NSOutlineView() override;

    /// Forgets all items of the former source.
    void setDataSource(Weak<NSOutlineViewDataSource> dataSource);
    /// Both, with one reload, so that neither is asked about the other's items.
    void setDataSource(Weak<NSOutlineViewDataSource> dataSource, Weak<NSOutlineViewDelegate> delegate);

    /// Both do nothing for an item that is unknown or already so. The delegate may call them.
    void expandItem(const Ref<Object>& item) { setExpanded(item, true); }
    void collapseItem(const Ref<Object>& item) { setExpanded(item, false); }
    bool isItemExpanded(const Ref<Object>& item) const;

    Ref<Object> itemAtRow(int row) const;
    /// Looks among the children of the items expanded so far.
    std::optional<int> rowForItem(const Ref<Object>& item) const;
    /// How many items it holds now: those in sight or expanded, and a few that were lately.
    std::size_t numberOfHeldItems() const { return nodes_.size(); }

    /// Indented by the row's depth, after its triangle.
    CGRect frameOfCell(int row) const override;
    /// Where the triangle of an expandable row goes. Without one, only the host expands and collapses the row.
    virtual CGRect frameOfOutlineCell(int row) const;

    bool keyDown(const NSEvent& event) override;

protected:
    int loadRows() override;
    std::optional<CGFloat> loadHeight(int row) override;
    Ref<NSView> loadView(int row) override;
    void decorate(NSTableRowView& rowView, int row) override;

private:
    struct Node;
    /// A row as its parent and its place among the parent's children.
    struct Place {
        Node* parent = nullptr;
        int index = 0;
    };

    Place placeOfRow(int row) const;
    std::optional<int> rowOfNode(const Node& node) const;
    /// Made when first asked for, or null.
    Node* nodeAtRow(int row) const;
    Node* child(Node& parent, int index) const;
    /// The node of a held item, or else the first child of an expanded one that is the item.
    Node* find(const Object& item) const;
    Ref<Object> itemOfChild(const Node& parent, int index) const;
    void loadChildren(Node& node);
    void expandAgain(Node& node, const std::unordered_map<const Object*, bool>& wasExpanded);
    /// Lets go of the nodes that are neither in sight nor expanded, nor hold one that is.
    void forgetUnusedNodes() const;
    void setExpanded(const Ref<Object>& item, bool expanded);
    /// For the data source, which is asked from const members too: the nodes only cache its answers.
    NSOutlineView& self() const {
        return const_cast<NSOutlineView&>(*this); // NOLINT(cppcoreguidelines-pro-type-const-cast): a cache fills.
    }

    Weak<NSOutlineViewDataSource> dataSource_;
    Weak<NSOutlineViewDelegate> delegate_;
    /// The children that it has asked for, each under its parent. A cache of the data source's answers, which
    /// therefore changes as rows are looked at.
    std::unique_ptr<Node> root_;
    mutable std::unordered_map<const Object*, Node*> nodes_;
    mutable std::size_t nextForgetting_ = 0;
    std::unordered_map<NSOutlineViewDelegate::RowKind, std::optional<CGFloat>> heightsOfKinds_;
};

} // namespace orvane
