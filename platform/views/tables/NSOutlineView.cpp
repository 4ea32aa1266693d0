#include "platform/views/tables/NSOutlineView.h"

#include "platform/views/private/NSTableRowView.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr CGFloat indentationPerLevel = 20;

} // namespace

struct NSOutlineView::Node {
    Ref<Object> item;
    int level = -1;
    bool isExpandable = true;
    bool isExpanded = false;
    bool hasLoadedChildren = false;
    std::vector<std::unique_ptr<Node>> children;
};

NSOutlineView::NSOutlineView() {
    setAccessibilityRole(NSAccessibilityRole::outline);
}

NSOutlineView::~NSOutlineView() = default;

void NSOutlineView::setDataSource(Weak<NSOutlineViewDataSource> dataSource) {
    changeRows([this, dataSource] {
        dataSource_ = dataSource;
        nodes_.clear();
        reloadData();
    });
}

void NSOutlineView::setDataSource(Weak<NSOutlineViewDataSource> dataSource, Weak<NSOutlineViewDelegate> delegate) {
    changeRows([this, dataSource, delegate] {
        dataSource_ = dataSource;
        delegate_ = delegate;
        nodes_.clear();
        reloadData();
    });
}

int NSOutlineView::loadRows() {
    rows_.clear();
    const auto formerRoot = std::exchange(root_, std::make_unique<Node>());
    loadChildren(*root_, std::exchange(nodes_, {}));
    appendShownDescendants(*root_, rows_);
    return static_cast<int>(rows_.size());
}

void NSOutlineView::loadChildren(Node& node, const std::unordered_map<const Object*, Node*>& former) {
    const auto dataSource = dataSource_.lock();
    if (!dataSource || std::exchange(node.hasLoadedChildren, true))
        return;
    const int count = dataSource->numberOfChildren(*this, node.item);
    nodes_.reserve(nodes_.size() + std::max(count, 0));
    for (int index = 0; index < count; ++index) {
        const auto item = dataSource->child(*this, index, node.item);
        if (!item)
            continue;
        Node& child = *node.children.emplace_back(
            std::make_unique<Node>(item, node.level + 1, dataSource->isItemExpandable(*this, item)));
        // Of an item that occurs twice only the first can be expanded, which also keeps a circle from going on.
        const bool isFirst = nodes_.emplace(item.get(), &child).second;
        const auto known = former.find(item.get());
        child.isExpanded = isFirst && child.isExpandable && known != former.end() && known->second->isExpanded;
        if (child.isExpanded)
            loadChildren(child, former);
    }
}

void NSOutlineView::appendShownDescendants(const Node& node, std::vector<Node*>& rows) {
    for (const auto& child : node.children) {
        rows.push_back(child.get());
        if (child->isExpanded)
            appendShownDescendants(*child, rows);
    }
}

void NSOutlineView::setExpanded(const Ref<Object>& item, bool expanded) {
    changeRows([this, item, expanded] {
        const auto found = nodes_.find(item.get());
        if (found == nodes_.end() || !found->second->isExpandable || found->second->isExpanded == expanded)
            return;
        Node& node = *found->second;
        node.isExpanded = expanded;
        loadChildren(node, {});
        const auto row = rowForItem(item);
        if (!row) // It lies in a collapsed item.
            return;

        std::vector<Node*> descendants;
        appendShownDescendants(node, descendants);
        const int count = static_cast<int>(descendants.size());
        const auto after = rows_.begin() + *row + 1;
        if (expanded)
            rows_.insert(after, descendants.begin(), descendants.end());
        else
            rows_.erase(after, after + count);
        didReplaceRows(*row, expanded ? 0 : count, expanded ? count : 0);
    });
}

bool NSOutlineView::isItemExpanded(const Ref<Object>& item) const {
    const auto found = nodes_.find(item.get());
    return found != nodes_.end() && found->second->isExpanded;
}

NSOutlineView::Node* NSOutlineView::nodeAtRow(int row) const {
    return row >= 0 && row < std::ssize(rows_) ? rows_[row] : nullptr;
}

Ref<Object> NSOutlineView::itemAtRow(int row) const {
    const Node* node = nodeAtRow(row);
    return node ? node->item : nullptr;
}

std::optional<int> NSOutlineView::rowForItem(const Ref<Object>& item) const {
    const auto node = nodes_.find(item.get());
    const auto row = node == nodes_.end() ? rows_.end() : std::ranges::find(rows_, node->second);
    return row == rows_.end() ? std::nullopt : std::optional(static_cast<int>(row - rows_.begin()));
}

// A delegate may rely on the data source that handed the item out, so neither is asked once that is gone.

std::optional<CGFloat> NSOutlineView::loadHeight(int row) {
    const auto delegate = delegate_.lock();
    return delegate && dataSource_ ? delegate->heightOfRowByItem(*this, itemAtRow(row)) : std::nullopt;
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
    const Node* node = nodeAtRow(row);
    const CGRect rect = rectOfRow(row);
    const CGFloat indentation = node ? std::min((node->level + 1) * indentationPerLevel, rect.width()) : 0;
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
    setExpanded(itemAtRow(*row), (event.key == NSEvent::Key::rightArrow) != isMirrored);
    return true;
}

} // namespace orvane
