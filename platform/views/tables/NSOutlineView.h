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
    virtual Ref<NSView> viewForItem(NSOutlineView& outlineView, const Ref<Object>& item) = 0;
    virtual std::optional<CGFloat> heightOfRowByItem(NSOutlineView&, const Ref<Object>&) { return std::nullopt; }

protected:
    ~NSOutlineViewDelegate() = default;
};

/// A table of items that can have children. It asks for an item's children when that is first expanded, and holds
/// the items until the next reload, over which they stay expanded.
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
    std::optional<int> rowForItem(const Ref<Object>& item) const;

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

    Node* nodeAtRow(int row) const;
    void loadChildren(Node& node, const std::unordered_map<const Object*, Node*>& former);
    static void appendShownDescendants(const Node& node, std::vector<Node*>& rows);
    void setExpanded(const Ref<Object>& item, bool expanded);

    Weak<NSOutlineViewDataSource> dataSource_;
    Weak<NSOutlineViewDelegate> delegate_;
    std::unique_ptr<Node> root_;
    std::unordered_map<const Object*, Node*> nodes_;
    std::vector<Node*> rows_;
};

} // namespace orvane
