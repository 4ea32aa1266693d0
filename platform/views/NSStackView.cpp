#include "platform/views/NSStackView.h"

#include "platform/views/layout/LayoutRelations.h"

#include <algorithm>

namespace orvane {
namespace {

using enum NSLayoutRelation;
using enum NSUserInterfaceLayoutOrientation;

/// For spacing and for the edge that a gravity leans on: above the strongest hugging, below required.
constexpr LayoutPriority firm = 999.2f;
constexpr LayoutPriority aligning = 260;

} // namespace

/// The attributes, insets and hugging of one orientation.
struct NSStackView::Edges {
    NSLayoutAttribute start, end, center, length;
    CGFloat startInset, endInset;
    LayoutPriority hugging;
};

void NSStackView::setOrientation(NSUserInterfaceLayoutOrientation orientation) {
    if (std::exchange(orientation_, orientation) != orientation)
        arrangementDidChange();
}

NSLayoutAttribute NSStackView::alignment() const {
    if (orientationOf(alignment_) != orientation_)
        return alignment_;
    return orientation_ == horizontal ? NSLayoutAttribute::centerY : NSLayoutAttribute::centerX;
}

void NSStackView::setAlignment(NSLayoutAttribute alignment) {
    if (std::exchange(alignment_, alignment) != alignment)
        arrangementDidChange();
}

void NSStackView::setDistribution(NSStackViewDistribution distribution) {
    if (std::exchange(distribution_, distribution) != distribution)
        arrangementDidChange();
}

void NSStackView::setSpacing(CGFloat spacing) {
    if (std::exchange(spacing_, spacing) != spacing)
        arrangementDidChange();
}

std::optional<CGFloat> NSStackView::customSpacing(const NSView& afterView) const {
    const auto entry = std::ranges::find(entries_, &afterView, &Entry::view);
    return entry == entries_.end() ? std::nullopt : entry->customSpacing;
}

void NSStackView::setCustomSpacing(CGFloat spacing, const NSView& afterView) {
    const auto entry = std::ranges::find(entries_, &afterView, &Entry::view);
    if (entry != entries_.end() && std::exchange(entry->customSpacing, spacing) != spacing)
        arrangementDidChange();
}

void NSStackView::setEdgeInsets(const NSEdgeInsets& insets) {
    if (std::exchange(edgeInsets_, insets) != insets)
        arrangementDidChange();
}

void NSStackView::setDetachesHiddenViews(bool detaches) {
    if (std::exchange(detachesHiddenViews_, detaches) != detaches)
        arrangementDidChange();
}

LayoutPriority NSStackView::huggingPriority(NSUserInterfaceLayoutOrientation orientation) const {
    return huggingPriorities_[static_cast<int>(orientation)];
}

void NSStackView::setHuggingPriority(LayoutPriority priority, NSUserInterfaceLayoutOrientation orientation) {
    if (std::exchange(huggingPriorities_[static_cast<int>(orientation)], priority) != priority)
        arrangementDidChange();
}

NSViews NSStackView::arrangedSubviews() const {
    NSViews arranged;
    for (const Entry& entry : entries_)
        arranged.emplace_back(entry.view);
    return arranged;
}

NSViews NSStackView::views(NSStackViewGravity gravity) const {
    NSViews matching;
    for (const Entry& entry : std::ranges::equal_range(entries_, gravity, {}, &Entry::gravity))
        matching.emplace_back(entry.view);
    return matching;
}

void NSStackView::setViews(const NSViews& newViews, NSStackViewGravity gravity) {
    for (const auto& former : views(gravity)) {
        if (std::ranges::find(newViews, former) == newViews.end())
            former->removeFromSuperview();
    }
    for (const auto& view : newViews)
        addView(view, gravity);
}

void NSStackView::addView(Ref<NSView> view, NSStackViewGravity gravity) {
    insertView(std::move(view), entries_.size(), gravity);
}

void NSStackView::insertView(Ref<NSView> view, std::size_t index, NSStackViewGravity gravity) {
    Entry entry{view.get(), gravity};
    if (view->superview() == this) {
        entry.customSpacing = customSpacing(*view);
        std::erase_if(entries_, [&](const Entry& other) { return view == other.view; });
    }
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(view);
    if (view->superview() != this) // A hook has taken it away again.
        return;
    const auto area = std::ranges::equal_range(entries_, gravity, {}, &Entry::gravity);
    entries_.insert(area.begin() + static_cast<std::ptrdiff_t>(std::min(index, area.size())), entry);
    arrangementDidChange();
}

void NSStackView::addArrangedSubview(Ref<NSView> view) {
    addView(std::move(view), entries_.empty() ? NSStackViewGravity::leading : entries_.back().gravity);
}

void NSStackView::insertArrangedSubview(Ref<NSView> view, std::size_t index) {
    if (index >= entries_.size())
        return addArrangedSubview(std::move(view));
    const NSStackViewGravity gravity = entries_[index].gravity;
    const auto before = std::ranges::lower_bound(entries_, gravity, {}, &Entry::gravity) - entries_.begin();
    insertView(std::move(view), index - before, gravity);
}

void NSStackView::removeView(NSView& view) {
    if (view.superview() == this)
        view.removeFromSuperview();
}

void NSStackView::willRemoveSubview(NSView& subview) {
    NSView::willRemoveSubview(subview);
    if (std::erase_if(entries_, [&](const Entry& entry) { return entry.view == &subview; }) > 0)
        arrangementDidChange();
}

void NSStackView::subviewVisibilityDidChange(NSView& subview) {
    NSView::subviewVisibilityDidChange(subview);
    arrangementDidChange();
}

void NSStackView::arrangementDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

std::vector<NSStackView::Entry> NSStackView::attachedEntries() const {
    auto attached = entries_;
    std::erase_if(attached, [this](const Entry& entry) { return detachesHiddenViews_ && entry.view->isHidden(); });
    return attached;
}

const NSView* NSStackView::viewForFirstBaselineLayout() const {
    const auto attached = attachedEntries();
    const auto withText = std::ranges::find_if(attached, [](const Entry& entry) {
        return entry.view->firstBaselineOffsetFromTop() || entry.view->viewForFirstBaselineLayout();
    });
    return withText == attached.end() ? nullptr : withText->view;
}

NSStackView::Edges NSStackView::edges(NSUserInterfaceLayoutOrientation orientation) const {
    using enum NSLayoutAttribute;
    const LayoutPriority hugging = std::min(huggingPriority(orientation), NSLayoutPriority::almostRequired);
    if (orientation == vertical)
        return {top, bottom, centerY, height, edgeInsets_.top, edgeInsets_.bottom, hugging};
    if (userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft)
        return {leading, trailing, centerX, width, edgeInsets_.right, edgeInsets_.left, hugging};
    return {leading, trailing, centerX, width, edgeInsets_.left, edgeInsets_.right, hugging};
}

void NSStackView::addLayoutRelations(LayoutRelations& relations) const {
    NSView::addLayoutRelations(relations);
    if (const auto entries = attachedEntries(); entries.empty()) {
        const Edges own = edges(relations.orientation());
        relations.add({{this, own.length}}, equal, own.startInset + own.endInset,
                      std::min(own.hugging, defaultHuggingPriority));
    } else if (relations.orientation() == orientation_) {
        addRelationsAlong(relations, entries);
    } else {
        addRelationsAcross(relations, entries);
    }
}

void NSStackView::addRelationsAlong(LayoutRelations& relations, const std::vector<Entry>& entries) const {
    const Edges along = edges(orientation_);
    const bool hasGravities = distribution_ == NSStackViewDistribution::gravityAreas;
    const auto leansOn = [&](const Entry& entry, NSStackViewGravity gravity) {
        return !hasGravities || entry.gravity == gravity;
    };
    const Entry &first = entries.front(), &last = entries.back();

    relations.add({{first.view, along.start}}, equal, along.startInset,
                  leansOn(first, NSStackViewGravity::leading) ? firm : along.hugging);
    relations.add({{first.view, along.start}}, greaterThanOrEqual, along.startInset, NSLayoutPriority::required);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const Entry &previous = entries[i - 1], &next = entries[i];
        const std::initializer_list<LayoutTerm> gap{{next.view, along.start}, {previous.view, along.end, -1}};
        const CGFloat spacing = previous.customSpacing.value_or(spacing_);
        if (leansOn(next, previous.gravity)) {
            relations.add(gap, equal, spacing, firm);
        } else {
            relations.add(gap, equal, spacing, along.hugging);
            relations.add(gap, greaterThanOrEqual, spacing, firm);
        }
        if (distribution_ == NSStackViewDistribution::fillEqually)
            relations.add({{next.view, along.length}, {first.view, along.length, -1}}, equal, 0,
                          NSLayoutPriority::almostRequired);
    }
    const std::initializer_list<LayoutTerm> endGap{{this, along.end}, {last.view, along.end, -1}};
    relations.add(endGap, equal, along.endInset, leansOn(last, NSStackViewGravity::trailing) ? firm : along.hugging);
    relations.add(endGap, greaterThanOrEqual, along.endInset, NSLayoutPriority::required);

    const auto centered = std::ranges::equal_range(entries, NSStackViewGravity::center, {}, &Entry::gravity);
    if (hasGravities && !centered.empty()) {
        // Beside other gravities, centring must not pull the stack open against its hugging.
        const LayoutPriority priority =
            centered.size() == entries.size() ? aligning : std::min(aligning, along.hugging - 0.05f);
        relations.add(
            {{centered.front().view, along.start}, {centered.back().view, along.end}, {this, along.length, -1}}, equal,
            along.startInset - along.endInset, priority);
    }
}

void NSStackView::addRelationsAcross(LayoutRelations& relations, const std::vector<Entry>& entries) const {
    const bool isRow = orientation_ == horizontal;
    const Edges across = edges(isRow ? vertical : horizontal);
    const CGFloat insets = across.startInset + across.endInset;
    const NSLayoutAttribute aligned = alignment();

    // A column that hugs stretches its views to its width. A row that hugs only keeps as low as it can, since a label
    // that is stretched downwards would leave the line of its neighbours.
    LayoutPriority stretching = isRow ? std::min(across.hugging, defaultHuggingPriority) : across.hugging;
    if (aligned == across.length)
        stretching = NSLayoutPriority::almostRequired;

    // A view without a height of its own, such as a container, is stretched at least as firmly as the row hugs, and
    // the row then takes its height from around it rather than from what it holds.
    const auto hasOwnLength = [&](const Entry& entry) {
        const CGSize size = entry.view->intrinsicContentSize();
        return !isRow || size.height != noIntrinsicMetric;
    };
    bool pullsIn = across.hugging > stretching;
    for (const Entry& entry : entries) {
        const LayoutTerm start{entry.view, across.start};
        const std::initializer_list<LayoutTerm> endGap{{entry.view, across.end}, {this, across.end, -1}};
        if (aligned == across.end)
            relations.add(endGap, equal, -across.endInset, aligning);
        else if (aligned == across.center)
            relations.add({{entry.view, aligned}, {this, aligned, -1}}, equal,
                          (across.startInset - across.endInset) / 2, aligning);
        else if (aligned != NSLayoutAttribute::firstBaseline)
            relations.add({start}, equal, across.startInset, aligning);
        else if (entry.view != entries.front().view)
            relations.add({{entry.view, aligned}, {entries.front().view, aligned, -1}}, equal, 0, aligning);
        relations.add({start}, greaterThanOrEqual, across.startInset, NSLayoutPriority::required);
        relations.add(endGap, lessThanOrEqual, -across.endInset, NSLayoutPriority::required);
        relations.add({{entry.view, across.length}, {this, across.length, -1}}, greaterThanOrEqual, -insets,
                      hasOwnLength(entry) ? stretching : std::max(stretching, across.hugging));
        pullsIn = pullsIn && hasOwnLength(entry);
    }
    if (pullsIn)
        relations.add({{this, across.length}}, lessThanOrEqual, insets,
                      std::min(across.hugging, NSLayoutPriority::defaultHigh - 1));
}

} // namespace orvane
