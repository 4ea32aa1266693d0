#pragma once

#include "platform/solver/Solver.h"
#include "platform/views/NSView.h"

#include <cstdint>
#include <unordered_map>

namespace orvane {

/// A constraint as the solver has it.
struct LayoutRule {
    std::vector<Solver::Term> terms;
    Solver::Relation relation;
    double constant;
    Solver::Priority priority;
    const NSLayoutConstraint* source = nullptr;
    Solver::Constraint constraint = -1;

    bool differsOnlyInConstant(const LayoutRule& other) const;
};

/// A view in one orientation.
struct LayoutAxis {
    Solver::Variable position{}, size{};
    std::vector<LayoutRule> rules;
    bool isStale = false;
};

/// What a layout engine knows of one view.
struct LayoutItem {
    NSView* view{};
    LayoutItem* parent{};
    int depth{};
    std::array<LayoutAxis, 2> axes;
    /// The width that the vertical rules were made for, if they depend on it.
    std::optional<CGFloat> measuredWidth;
    bool usesBaselines = false;
    bool needsFrame = false;
};

/// Keeps a solver in step with one tree of views, and turns its solution into frames.
///
/// Each view has four variables: its size, and the distance of its top leading corner from its superview's. Counting
/// from the leading edge makes a right-to-left layout the same system, mirrored only as the frames are set; counting
/// from the superview keeps a change inside the subtree it happens in.
class LayoutEngine {
public:
    /// When fitting, the root's present frame has no say.
    enum class Purpose { placing, fitting };

    LayoutEngine(NSView& root, Purpose purpose);

    void addSubtree(NSView& view);
    void removeSubtree(NSView& view);
    void invalidateRelations(NSView& view);
    /// For a change that the views around it may have rules about.
    void invalidateBaseline(NSView& view);
    void frameDidChange(NSView& view);

    bool needsUpdate() const;
    void solve();
    void applyFrames();
    CGSize rootSize() const;

private:
    class Collector;

    using Rule = LayoutRule;
    using Axis = LayoutAxis;
    using Item = LayoutItem;

    /// A position and a size in whole points.
    struct Span {
        CGFloat start, length;
    };

    /// For a view that may have ended since it was noted: reads nothing of the view.
    Item* find(const NSView* view);
    /// For a view that is alive: reads the mark of a placing engine first.
    Item* findLive(const NSView* view);
    Item& itemOf(const NSView& view);
    void markStale(Item& item, int axis);
    void markNeedsFrame(Item& item);
    void synchronize(int axis);
    void addFrameRules(const Item& item, int axis, std::vector<Rule>& rules) const;
    void replaceRules(std::vector<Rule>& installed, std::vector<Rule> wanted);
    void noteChangedVariables();
    Span solvedSpan(const Axis& axis) const;
    CGRect solvedFrame(const Item& item) const;
    void report(const Solver::Conflict& conflict) const;

    NSView& root_;
    Purpose purpose_;
    /// Tells this engine's mark on a view from another's, however many come and go. A placing engine marks each view
    /// with its item, so that most lookups need no search.
    std::uint64_t serial_;
    bool isRightToLeft_;
    Solver solver_;
    std::unordered_map<const NSView*, Item> items_;
    std::vector<Item*> itemsByVariable_;
    // These name views, not items, since a view may leave before its turn.
    std::array<std::vector<const NSView*>, 2> stale_;
    std::vector<const NSView*> needingFrames_;
    /// Their rules may sit on ancestors, so they stay in the solver until those are brought up to date.
    std::vector<Solver::Variable> retiredVariables_;
    const NSView* viewBeingPlaced_ = nullptr;
};

} // namespace orvane
