#include "platform/views/tables/NSOutlineView.h"

#include "platform/views/private/NSTableRowView.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr CGFloat indentationPerLevel = 20;
/// Nodes that are neither in sight nor expanded are let go of once there are this many more than at the last time.
constexpr std::size_t spareNodes = 512;

} // namespace

struct NSOutlineView::Node {
    Ref<Object> item;
    Node* parent = nullptr;
    int index = 0;
    int level = -1;
    bool isExpandable = true;
    bool isExpanded = false;
    bool hasLoadedChildren = false;
    /// As the data source counted them.
    int childCount = 0;
    /// The rows of its children and of what they show, whether or not it shows them itself.
    int shownCount = 0;
    /// Only those that were asked for, by index.
    std::map<int, std::unique_ptr<Node>> children;
    /// Those of the children that are expanded.
    std::map<int, Node*> expandedChildren;

    int rowsShown() const { return isExpanded ? shownCount : 0; }
};

NSOutlineView::NSOutlineView() {
    setAccessibilityRole(NSAccessibilityRole::outline);
}

NSOutlineView::~NSOutlineView() = default;

void NSOutlineView::setDataSource(Weak<NSOutlineViewDataSource> dataSource) {
    changeRows([this, dataSource] {
        dataSource_ = dataSource;
        nodes_.clear();
        root_.reset();
        reloadData();
    });
}

void NSOutlineView::setDataSource(Weak<NSOutlineViewDataSource> dataSource, Weak<NSOutlineViewDelegate> delegate) {
    changeRows([this, dataSource, delegate] {
        dataSource_ = dataSource;
        delegate_ = delegate;
        nodes_.clear();
        root_.reset();
        reloadData();
    });
}

int NSOutlineView::loadRows() {
    // Which items were expanded, while the former nodes still hold them.
    std::unordered_map<const Object*, bool> wasExpanded;
    for (const auto& [item, node] : nodes_)
        wasExpanded.emplace(item, node->isExpanded);
    const auto formerRoot = std::exchange(root_, std::make_unique<Node>());
    nodes_.clear();
    heightsOfKinds_.clear();
    nextForgetting_ = spareNodes;
    root_->isExpanded = true;
    loadChildren(*root_);
    if (std::ranges::any_of(wasExpanded, [](const auto& entry) { return entry.second; }))
        expandAgain(*root_, wasExpanded);
    return root_->shownCount;
}

void NSOutlineView::loadChildren(Node& node) {
    const auto dataSource = dataSource_.lock();
    if (!dataSource || std::exchange(node.hasLoadedChildren, true))
        return;
    node.childCount = std::max(dataSource->numberOfChildren(*this, node.item), 0);
    node.shownCount = node.childCount;
}

void NSOutlineView::expandAgain(Node& node, const std::unordered_map<const Object*, bool>& wasExpanded) {
    // Only the children can tell where the items are, so each of an expanded item is asked for.
    for (int index = 0; index < node.childCount; ++index) {
        const auto item = itemOfChild(node, index);
        const auto known = item ? wasExpanded.find(item.get()) : wasExpanded.end();
        if (known == wasExpanded.end() || !known->second || nodes_.contains(item.get()))
            continue;
        Node* made = child(node, index);
        if (!made || !made->isExpandable)
            continue;
        made->isExpanded = true;
        loadChildren(*made);
        expandAgain(*made, wasExpanded);
        node.expandedChildren.emplace(index, made);
        node.shownCount += made->shownCount;
    }
}

Ref<Object> NSOutlineView::itemOfChild(const Node& parent, int index) const {
    if (const auto made = parent.children.find(index); made != parent.children.end())
        return made->second->item;
    const auto dataSource = dataSource_.lock();
    return dataSource && index >= 0 && index < parent.childCount ? dataSource->child(self(), index, parent.item)
                                                                 : nullptr;
}

NSOutlineView::Node* NSOutlineView::child(Node& parent, int index) const {
    if (const auto made = parent.children.find(index); made != parent.children.end())
        return made->second.get();
    const auto dataSource = dataSource_.lock();
    if (!dataSource || index < 0 || index >= parent.childCount)
        return nullptr;
    const auto item = dataSource->child(self(), index, parent.item);
    if (!item)
        return nullptr;
    if (nodes_.size() >= nextForgetting_)
        forgetUnusedNodes();
    auto& made = parent.children[index];
    made = std::make_unique<Node>(Node{.item = item,
                                       .parent = &parent,
                                       .index = index,
                                       .level = parent.level + 1,
                                       .isExpandable = dataSource->isItemExpandable(self(), item)});
    // Of an item that occurs twice only the first that is asked for can be expanded, which also keeps a circle from
    // going on.
    if (!nodes_.emplace(item.get(), made.get()).second)
        made->isExpandable = false;
    return made.get();
}

void NSOutlineView::forgetUnusedNodes() const {
    const auto forget = [this](const auto& forget, Node& node) -> void {
        std::erase_if(node.children, [&](auto& entry) {
            Node& child = *entry.second;
            forget(forget, child);
            if (child.isExpanded || !child.children.empty())
                return false;
            if (const auto row = rowOfNode(child); row && isRowInSight(*row))
                return false;
            if (const auto held = nodes_.find(child.item.get()); held != nodes_.end() && held->second == &child)
                nodes_.erase(held);
            return true;
        });
    };
    if (root_)
        forget(forget, *root_);
    nextForgetting_ = nodes_.size() + spareNodes;
}

NSOutlineView::Place NSOutlineView::placeOfRow(int row) const {
    Node* parent = root_.get();
    if (!parent)
        return {};
    for (;;) {
        // Each expanded child before the row adds the rows under it.
        int passed = 0;
        Node* into = nullptr;
        for (const auto& [index, child] : parent->expandedChildren) {
            const int childRow = index + passed;
            if (row <= childRow)
                break;
            if (row <= childRow + child->shownCount) {
                row -= childRow + 1;
                into = child;
                break;
            }
            passed += child->shownCount;
        }
        if (!into)
            return {parent, row - passed};
        parent = into;
    }
}

std::optional<int> NSOutlineView::rowOfNode(const Node& node) const {
    int row = 0;
    for (const Node* at = &node; at->parent; at = at->parent) {
        const Node& parent = *at->parent;
        row += at->index;
        for (const auto& [index, child] : parent.expandedChildren) {
            if (index >= at->index)
                break;
            row += child->shownCount;
        }
        if (parent.parent) {
            if (!parent.isExpanded)
                return std::nullopt;
            ++row;
        }
    }
    return row;
}

NSOutlineView::Node* NSOutlineView::nodeAtRow(int row) const {
    if (row < 0 || row >= numberOfRows())
        return nullptr;
    const auto [parent, index] = placeOfRow(row);
    return parent ? child(*parent, index) : nullptr;
}

NSOutlineView::Node* NSOutlineView::find(const Object& item) const {
    if (const auto held = nodes_.find(&item); held != nodes_.end())
        return held->second;
    if (!root_)
        return nullptr;
    // Among the children that have been counted, which are those of items expanded at some time.
    const auto search = [&](const auto& search, Node& parent) -> Node* {
        for (int index = 0; index < parent.childCount; ++index) {
            if (itemOfChild(parent, index).get() == &item)
                return child(parent, index);
        }
        for (const auto& [index, made] : parent.children) {
            if (made->hasLoadedChildren) {
                if (Node* found = search(search, *made))
                    return found;
            }
        }
        return nullptr;
    };
    return search(search, *root_);
}

void NSOutlineView::setExpanded(const Ref<Object>& item, bool expanded) {
    changeRows([this, item, expanded] {
        Node* found = item ? find(*item) : nullptr;
        if (!found || !found->isExpandable || found->isExpanded == expanded)
            return;
        Node& node = *found;
        node.isExpanded = expanded;
        loadChildren(node);
        // What the ancestors show changes by the rows under the node, as far up as they are expanded.
        const int change = expanded ? node.shownCount : -node.shownCount;
        if (expanded)
            node.parent->expandedChildren.emplace(node.index, &node);
        else
            node.parent->expandedChildren.erase(node.index);
        for (Node* above = node.parent; above; above = above->parent) {
            above->shownCount += change;
            if (!above->isExpanded)
                break;
        }
        const auto row = rowOfNode(node);
        if (!row) // It lies in a collapsed item.
            return;
        const int count = node.shownCount;
        didReplaceRows(*row, expanded ? 0 : count, expanded ? count : 0);
    });
}

bool NSOutlineView::isItemExpanded(const Ref<Object>& item) const {
    const auto found = item ? nodes_.find(item.get()) : nodes_.end();
    return found != nodes_.end() && found->second->isExpanded;
}

Ref<Object> NSOutlineView::itemAtRow(int row) const {
    const Node* node = nodeAtRow(row);
    return node ? node->item : nullptr;
}

std::optional<int> NSOutlineView::rowForItem(const Ref<Object>& item) const {
    const Node* node = item ? find(*item) : nullptr;
    return node ? rowOfNode(*node) : std::nullopt;
}

// A delegate may rely on the data source that handed the item out, so neither is asked once that is gone.

std::optional<CGFloat> NSOutlineView::loadHeight(int row) {
    const auto delegate = delegate_.lock();
    if (!delegate || !dataSource_ || row < 0 || row >= numberOfRows())
        return std::nullopt;
    const auto [parent, index] = placeOfRow(row);
    if (!parent)
        return std::nullopt;
    // Measuring makes no node, so that the rows out of sight cost only their heights.
    const auto heightOfItem = [&] { return delegate->heightOfRowByItem(*this, itemOfChild(*parent, index)); };
    const auto kind = delegate->kindOfChild(*this, index, parent->item);
    if (!kind)
        return heightOfItem();
    const auto known = heightsOfKinds_.find(*kind);
    return known != heightsOfKinds_.end() ? known->second
                                          : heightsOfKinds_.emplace(*kind, heightOfItem()).first->second;
}

Ref<NSView> NSOutlineView::loadView(int row) {
    const auto delegate = delegate_.lock();
    return delegate && dataSource_ ? delegate->viewForItem(*this, itemAtRow(row)) : nullptr;
}

void NSOutlineView::decorate(NSTableRowView& rowView, int row) {
    const Node* node = nodeAtRow(row);
    rowView.setAccessibilityDisclosureLevel(node ? std::optional(node->level) : std::nullopt);
    if (!node || !node->isExpandable)
        return rowView.setDisclosure(std::nullopt);
    rowView.setDisclosure({{node->isExpanded, frameOfOutlineCell(row).offsetBy(0, -rectOfRow(row).minY())}});
    rowView.onToggle = weakly(this, [this, weakItem = Weak<Object>(node->item)] {
        if (const auto item = weakItem.lock(); item && isEnabled())
            setExpanded(item, !isItemExpanded(item));
    });
}

CGRect NSOutlineView::frameOfCell(int row) const {
    const auto [parent, index] = row >= 0 && row < numberOfRows() ? placeOfRow(row) : Place{};
    const CGRect rect = rectOfRow(row);
    const CGFloat indentation = parent ? std::min((parent->level + 2) * indentationPerLevel, rect.width()) : 0;
    return {indentation, rect.minY(), rect.width() - indentation, rect.height()};
}

CGRect NSOutlineView::frameOfOutlineCell(int row) const {
    const Node* node = nodeAtRow(row);
    if (!node || !node->isExpandable)
        return {};
    const CGRect rect = rectOfRow(row);
    return {node->level * indentationPerLevel, rect.minY(), indentationPerLevel, rect.height()};
}

bool NSOutlineView::keyDown(const NSEvent& event) {
    const auto row = currentRow();
    const bool isSideways = event.key == NSEvent::Key::leftArrow || event.key == NSEvent::Key::rightArrow;
    // An outline that draws no triangles of its own, without indentation, still opens and closes by the arrows.
    const Node* node = row ? nodeAtRow(*row) : nullptr;
    if (!isSideways || !node || !node->isExpandable || !isEnabled())
        return NSTableView::keyDown(event);
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    setExpanded(node->item, (event.key == NSEvent::Key::rightArrow) != isMirrored);
    return true;
}

} // namespace orvane
