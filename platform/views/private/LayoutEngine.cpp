/*
 * Turns the layout relations of a view tree into solver constraints and the solution into frames.
 * Changes only mark views; solve() then restates the marked views' rules, widths before heights,
 * and applyFrames() sets the frames of views whose values or surroundings changed. Items,
 * variables and constraints refer to one another by pointer or index, so views must enter and
 * leave through addSubtree and removeSubtree.
 */
#include "platform/views/private/LayoutEngine.h"

#include "platform/views/NSApplication.h"
#include "platform/views/layout/LayoutRelations.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace orvane {
namespace {

// These index Item::axes and stale_ and are cast to and from the orientation enum, so their values
// must agree with it.
constexpr int horizontal = 0, vertical = 1;
/// A root with a frame of its own holds it against everything but required constraints.
constexpr Solver::Priority rootFramePriority = 999.5f;
/// Heights follow widths. Only an aspect ratio leads back, so this many rounds are plenty.
constexpr int measuringRoundLimit = 4;
/// Gives each engine a serial of its own.
std::atomic<std::uint64_t> engineCount;

bool isRightToLeft() {
    return NSApplication::shared().userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
}

} // namespace

/// Restates a view's relations in the solver's variables.
class LayoutEngine::Collector final : public LayoutRelations {
public:
    Collector(LayoutEngine& engine, Item& item, int axis, std::vector<Rule>& rules)
        : engine_(engine), item_(item), axis_(axis), rules_(rules) {}

    NSUserInterfaceLayoutOrientation orientation() const override {
        return static_cast<NSUserInterfaceLayoutOrientation>(axis_);
    }

    CGFloat solvedWidth() override {
        // Noting the width here lets noteChangedVariables restate the view's vertical rules once
        // its solved width differs.
        return item_.measuredWidth.emplace(engine_.solvedSpan(item_.axes[horizontal]).length);
    }

    void add(std::initializer_list<LayoutTerm> terms, NSLayoutRelation relation, CGFloat constant,
             LayoutPriority priority, const NSLayoutConstraint* source) override {
        // A view states its relations for both axes each time, and those of the other pass are
        // dropped here. One vertical term is enough to put a mixed relation, such as height to
        // width, in the vertical pass.
        if (std::ranges::any_of(terms, [](const auto& term) { return axisOf(term) == vertical; }) !=
            (axis_ == vertical))
            return;
        Rule rule{{}, static_cast<Solver::Relation>(relation), constant, priority, source};
        rule.terms.reserve(2 * terms.size());
        for (const LayoutTerm& term : terms)
            expand(term, rule);
        rules_.push_back(std::move(rule));
    }

private:
    static int axisOf(const LayoutTerm& term) { return static_cast<int>(orientationOf(term.attribute)); }

    void expand(const LayoutTerm& term, Rule& rule) {
        using enum NSLayoutAttribute;
        const NSView* view = term.view;
        if (term.attribute == firstBaseline) {
            // The baseline may belong to a view further in, so the term is restated for the
            // innermost one. The flag lets invalidateBaseline find this item again.
            while (const NSView* inner = view->viewForFirstBaselineLayout())
                view = inner;
            item_.usesBaselines = true;
        }
        const int axis = axisOf(term);
        const Item& item = engine_.itemOf(*view);
        const auto addShareOfSize = [&](double share) {
            rule.terms.push_back({item.axes[axis].size, share * term.coefficient});
        };
        if (term.attribute == width || term.attribute == height)
            return addShareOfSize(1);

        // Positions count from the superview, so an edge seen from item_ is the sum of the
        // positions on the way up: 10 inside a view at 20 gives 30. For item_ itself the sum is
        // empty and its leading edge is 0. The term's view must be item_'s view or lie inside it,
        // or the walk never meets item_.
        for (const Item* step = &item; step != &item_; step = step->parent)
            rule.terms.push_back({step->axes[axis].position, term.coefficient});
        // A known baseline offset moves to the constant's side: position + 12 = 40 becomes
        // position = 28. Without one, firstBaseline falls through to the last branch and counts as
        // the bottom edge.
        const auto baseline = term.attribute == firstBaseline ? view->firstBaselineOffsetFromTop() : std::nullopt;
        if (baseline)
            rule.constant -= *baseline * term.coefficient;
        else if (term.attribute == centerX || term.attribute == centerY)
            addShareOfSize(0.5);
        else if (term.attribute != leading && term.attribute != top)
            addShareOfSize(1);
    }

    LayoutEngine& engine_;
    Item& item_;
    int axis_;
    std::vector<Rule>& rules_;
};

// The source is not compared either: replaceRules keeps the newer rule, so a conflict names the
// newer source.
bool LayoutRule::differsOnlyInConstant(const LayoutRule& other) const {
    return relation == other.relation && priority == other.priority && terms == other.terms;
}

LayoutEngine::LayoutEngine(NSView& root, Purpose purpose)
    : root_(root), purpose_(purpose), serial_(++engineCount), isRightToLeft_(isRightToLeft()) {
    addSubtree(root);
}

LayoutEngine::Item* LayoutEngine::find(const NSView* view) {
    const auto found = items_.find(view);
    return found == items_.end() ? nullptr : &found->second;
}

LayoutEngine::Item* LayoutEngine::findLive(const NSView* view) {
    // A fitting engine leaves no marks, so its lookups fall through to the map, as does a null
    // view, which finds nothing.
    if (view && view->layoutMark_.engine == serial_)
        return view->layoutMark_.item;
    return find(view);
}

LayoutEngine::Item& LayoutEngine::itemOf(const NSView& view) {
    Item* item = findLive(&view);
    if (!item)
        fatalError("A view outside the tree that is laid out: " + view.description());
    return *item;
}

void LayoutEngine::addSubtree(NSView& view) {
    Item* parent = findLive(view.superview());
    // References into an unordered_map survive rehashing, so marks, parent pointers and
    // itemsByVariable_ may hold this address until the item is erased.
    Item& item = items_[&view] = {&view, parent, parent ? parent->depth + 1 : 0};
    if (purpose_ == Purpose::placing)
        view.layoutMark_ = {serial_, &item};
    for (const int axis : {horizontal, vertical}) {
        item.axes[axis].position = solver_.addVariable(Solver::Kind::position);
        item.axes[axis].size = solver_.addVariable(Solver::Kind::size);
        for (const Solver::Variable variable : {item.axes[axis].position, item.axes[axis].size}) {
            itemsByVariable_.resize(std::max<std::size_t>(itemsByVariable_.size(), variable + 1));
            itemsByVariable_[variable] = &item;
        }
        markStale(item, axis);
    }
    markNeedsFrame(item);
    // The item must exist before its subviews are added, since each looks up its superview for
    // parent and depth.
    for (const auto& subview : view.subviews())
        addSubtree(*subview);
}

void LayoutEngine::removeSubtree(NSView& view) {
    // Subviews go first, because their items point to this one as their parent.
    for (const auto& subview : view.subviews())
        removeSubtree(*subview);
    Item& item = itemOf(view);
    if (view.layoutMark_.engine == serial_)
        view.layoutMark_ = {};
    for (Axis& axis : item.axes) {
        replaceRules(axis.rules, {});
        for (const Solver::Variable variable : {axis.position, axis.size}) {
            itemsByVariable_[variable] = nullptr;
            retiredVariables_.push_back(variable);
        }
    }
    items_.erase(&view);
}

void LayoutEngine::invalidateRelations(NSView& view) {
    if (Item* item = findLive(&view)) {
        markStale(*item, horizontal);
        markStale(*item, vertical);
    }
}

void LayoutEngine::invalidateBaseline(NSView& view) {
    // Any ancestor may have aligned something to this baseline, so the walk goes up to the root
    // and marks those whose rules used one.
    for (Item* item = findLive(&view); item; item = item->parent) {
        if (item->usesBaselines)
            markStale(*item, vertical);
    }
}

void LayoutEngine::frameDidChange(NSView& view) {
    Item* item = findLive(&view);
    // Here the frame is an input, so the rules made from it are restated. For other views it is a
    // result, and the mark below lets applyFrames put the solved frame back.
    if (item && view.translatesAutoresizingMaskIntoConstraints())
        invalidateRelations(view);
    if (item && &view != viewBeingPlaced_)
        markNeedsFrame(*item);
}

// The flag keeps an item from being listed twice, and must be cleared only when its entry is taken
// from the list.
void LayoutEngine::markStale(Item& item, int axis) {
    if (!std::exchange(item.axes[axis].isStale, true))
        stale_[axis].push_back(item.view);
}

void LayoutEngine::markNeedsFrame(Item& item) {
    if (!std::exchange(item.needsFrame, true))
        needingFrames_.push_back(item.view);
}

bool LayoutEngine::needsUpdate() const {
    return !stale_[horizontal].empty() || !stale_[vertical].empty() || !needingFrames_.empty() ||
           !retiredVariables_.empty() || isRightToLeft_ != isRightToLeft();
}

void LayoutEngine::solve() {
    if (const bool now = isRightToLeft(); std::exchange(isRightToLeft_, now) != now) {
        // Direction enters both the horizontal frame rules and the mirroring in solvedFrame, so
        // frames need setting again even where no variable changes.
        for (auto& [view, item] : items_) {
            markStale(item, horizontal);
            markNeedsFrame(item);
        }
    }
    // The first round runs regardless. Another follows only if solving the heights changed a width
    // that some vertical rules were made for. What is still stale at the limit stays listed, so
    // needsUpdate() remains true.
    for (int round = 0; round < measuringRoundLimit && (round == 0 || !stale_[vertical].empty()); ++round) {
        synchronize(horizontal);
        synchronize(vertical);
    }
    for (const Solver::Variable variable : std::exchange(retiredVariables_, {}))
        solver_.removeVariable(variable);
    for (const auto& conflict : solver_.solve())
        report(conflict);
    // The final solve may move variables after the passes have noted theirs, and applyFrames must
    // hear of those too.
    noteChangedVariables();
}

void LayoutEngine::synchronize(int axis) {
    std::vector<Item*> stale;
    for (const NSView* view : std::exchange(stale_[axis], {})) {
        // A view that was removed and added again may be listed twice; clearing the flag lets only
        // the first entry through.
        if (Item* item = find(view); item && std::exchange(item->axes[axis].isStale, false))
            stale.push_back(item);
    }
    // From the leaves up, solving each depth before the next ties its views together.
    std::ranges::stable_sort(stale, std::greater(), &Item::depth);
    for (std::size_t i = 0; i < stale.size(); ++i) {
        Item& item = *stale[i];
        // Only a view that asks for its width again gets a new value, so one that no longer
        // depends on it is not restated when it changes.
        if (axis == vertical)
            item.measuredWidth.reset();
        std::vector<Rule> rules;
        addFrameRules(item, axis, rules);
        Collector collector(*this, item, axis, rules);
        item.view->addLayoutRelations(collector);
        replaceRules(item.axes[axis].rules, std::move(rules));
        // With depths 3, 3, 2 this optimizes after the second view, and the call below the loop
        // covers the last depth.
        if (i + 1 < stale.size() && stale[i + 1]->depth != item.depth)
            solver_.optimize();
    }
    solver_.optimize();
    // After the horizontal pass this marks views whose measured width is out of date, in time for
    // the vertical pass that follows.
    noteChangedVariables();
}

void LayoutEngine::addFrameRules(const Item& item, int axis, std::vector<Rule>& rules) const {
    // A view placed by constraints needs no rules from its frame, and a root being fitted must
    // take its size from its content.
    if (!item.view->translatesAutoresizingMaskIntoConstraints() || (!item.parent && purpose_ == Purpose::fitting))
        return;
    constexpr auto equal = Solver::Relation::equal;
    const Axis& own = item.axes[axis];
    const CGRect frame = item.view->frame();
    const CGFloat start = axis == horizontal ? frame.minX() : frame.minY();
    const CGFloat length = axis == horizontal ? frame.width() : frame.height();
    rules.push_back({{{own.size, 1}}, equal, length, item.parent ? Solver::required : rootFramePriority});
    if (!item.parent)
        return;
    // The frame counts from the far edge here, so the position is tied to the parent's size: x 10
    // and width 30 in a parent 100 wide give 100 - 10 - 30 = 60 from the leading edge.
    if (axis == horizontal ? isRightToLeft_ : !item.parent->view->isFlipped())
        rules.push_back(
            {{{own.position, 1}, {item.parent->axes[axis].size, -1}}, equal, -start - length, Solver::required});
    else
        rules.push_back({{{own.position, 1}}, equal, start, Solver::required});
}

void LayoutEngine::replaceRules(std::vector<Rule>& installed, std::vector<Rule> wanted) {
    // What the two lists share at either end stays in the solver.
    auto [oldFirst, newFirst] = std::pair(installed.begin(), wanted.begin());
    auto [oldEnd, newEnd] = std::pair(installed.end(), wanted.end());
    const auto keep = [this](const Rule& old, Rule& same) {
        // The new list replaces the old one, so it must take over the handle, or the constraint
        // could not be removed later.
        same.constraint = old.constraint;
        solver_.setConstant(same.constraint, same.constant);
    };
    while (oldFirst != oldEnd && newFirst != newEnd && oldFirst->differsOnlyInConstant(*newFirst))
        keep(*oldFirst++, *newFirst++);
    // Going from A B C to A X C, the first loop keeps A and this one keeps C, so only B is removed
    // and X added.
    while (oldFirst != oldEnd && newFirst != newEnd && oldEnd[-1].differsOnlyInConstant(newEnd[-1]))
        keep(*--oldEnd, *--newEnd);

    for (; oldFirst != oldEnd; ++oldFirst)
        solver_.removeConstraint(oldFirst->constraint);
    for (; newFirst != newEnd; ++newFirst)
        newFirst->constraint =
            solver_.addConstraint(newFirst->terms, newFirst->relation, newFirst->constant, newFirst->priority);
    installed = std::move(wanted);
}

void LayoutEngine::noteChangedVariables() {
    for (const Solver::Variable variable : solver_.takeChangedVariables()) {
        Item* item = itemsByVariable_[variable];
        // The variable belonged to a view that has been removed.
        if (!item)
            continue;
        markNeedsFrame(*item);
        // Rounded widths are compared, so a move from 100.2 to 100.4 at position 0 stays 100 and
        // restates nothing.
        if (item->measuredWidth && *item->measuredWidth != solvedSpan(item->axes[horizontal]).length)
            markStale(*item, vertical);
    }
}

LayoutEngine::Span LayoutEngine::solvedSpan(const Axis& axis) const {
    // Edges are rounded rather than sizes, so that views which touch still do. A hairline keeps a point.
    const auto nearest = [](double value) { return std::floor(value + 0.5 - 1e-6); };
    const double position = solver_.value(axis.position), size = solver_.value(axis.size);
    const CGFloat start = nearest(position);
    // Position 10.4 and size 20.3 give start 10 and end 31, so length 21, and a neighbour at 30.7
    // starts at 31 too. A size of 0.3 that rounds away still gets 1.
    return {start, std::max(nearest(position + size) - start, size > 0.1 ? 1.0 : 0.0)};
}

CGRect LayoutEngine::solvedFrame(const Item& item) const {
    const auto [leading, width] = solvedSpan(item.axes[horizontal]);
    const auto [top, height] = solvedSpan(item.axes[vertical]);
    // The solver has no say in where the root lies, only in its size.
    if (!item.parent)
        return {item.view->frame().origin, {width, height}};
    const NSView& parent = *item.parent->view;
    // This is the parent's frame as set, not as solved, so the parent must be placed first.
    // Mirrored in a room of 200, leading 10 and width 50 give x 140.
    const CGSize room = parent.frame().size;
    return {isRightToLeft_ ? room.width - leading - width : leading,
            parent.isFlipped() ? top : room.height - top - height, width, height};
}

void LayoutEngine::applyFrames() {
    // Superviews first, since a frame may count from the far edge. A setter may change the tree, so views are held and
    // looked up again.
    std::vector<std::vector<Ref<NSView>>> byDepth;
    const auto takeMarked = [&] {
        for (const NSView* view : std::exchange(needingFrames_, {})) {
            if (const Item* item = find(view)) {
                byDepth.resize(std::max<std::size_t>(byDepth.size(), item->depth + 1));
                byDepth[item->depth].emplace_back(item->view);
            }
        }
    };
    takeMarked();
    for (std::size_t depth = 0; depth < byDepth.size(); ++depth) {
        // Emptying the depth as it is taken leaves in byDepth only views that are marked after
        // their depth has had its turn.
        for (const auto& view : std::exchange(byDepth[depth], {})) {
            Item* item = findLive(view.get());
            // The mark is cleared even if a later condition skips the view. Nothing is placed
            // while the root has a superview, and a subview that translates its mask keeps its own
            // frame.
            if (!item || !std::exchange(item->needsFrame, false) || root_.superview() ||
                (item->parent && view->translatesAutoresizingMaskIntoConstraints()))
                continue;
            const CGRect frame = solvedFrame(*item);
            if (frame == view->frame())
                continue;
            // Subviews that count from the far edge move with the size even when their own
            // variables stay the same.
            if (frame.size != view->frame().size) {
                for (const auto& subview : view->subviews())
                    markNeedsFrame(itemOf(*subview));
            }
            // Tells frameDidChange that this change is the engine's own, so the view is not marked
            // again. The former value is put back in case placements nest.
            const NSView* outer = std::exchange(viewBeingPlaced_, view.get());
            view->setFrame(frame);
            viewBeingPlaced_ = outer;
            if (view->superview())
                view->superview()->setNeedsLayout();
        }
        // Picks up views marked meanwhile; deeper ones still get their turn in this loop, which
        // reads byDepth's size anew each time.
        takeMarked();
    }
    // These still have needsFrame set, so markNeedsFrame would not list them again; they must go
    // back by hand to be placed next time.
    for (const auto& missed : byDepth) {
        for (const auto& view : missed)
            needingFrames_.push_back(view.get());
    }
}

CGSize LayoutEngine::rootSize() const {
    // The size is that of the last solution, so solve() has to come first.
    return solvedFrame(items_.at(&root_)).size;
}

void LayoutEngine::report(const Solver::Conflict& conflict) const {
    const auto describe = [this](Solver::Constraint constraint) -> std::string {
        // Items keep no index by constraint, so this searches all installed rules, which only a
        // conflict makes necessary.
        for (const auto& [view, item] : items_) {
            for (const Axis& axis : item.axes) {
                const auto rule = std::ranges::find(axis.rules, constraint, &Rule::constraint);
                if (rule != axis.rules.end())
                    return rule->source ? rule->source->description()
                                        : "the frame or arrangement of " + view->description();
            }
        }
        return "an unknown constraint";
    };
    std::string line = "Conflicting required constraints. Set aside: " + describe(conflict.setAside) + ". Kept:";
    for (const Solver::Constraint other : conflict.others)
        line += ' ' + describe(other) + ';';
    logWarning(line, LogTopic::layout);
}

} // namespace orvane
