#pragma once

#include "platform/solver/private/Basis.h"
#include "platform/solver/private/IndexSet.h"

#include <array>
#include <cstdint>

namespace orvane {

/// Minimises the rows' errors, priority by priority.
///
/// Each row costs something for falling below its constant, for rising above it, or both; a cost is a vector with
/// one number for each priority in use, compared from the highest down. As many rows as there are variables hold
/// exactly, and decide the values: they are the basis. A step lets one of them go in a direction that lowers the
/// cost, until another row takes its place. Since required rows are only the highest priority, every basis is a valid
/// start, so the last solution always is. Each variable has a resting row that pulls it faintly to zero and decides
/// it when nothing else does.
class Simplex {
public:
    using Priority = Solver::Priority;

    static constexpr double epsilon = 1e-9;

    explicit Simplex(Priority required);

    /// The priorities are those of its resting row, for values below and above zero.
    int addVariable(Priority below, Priority above);
    void removeVariable(int variable);
    int addRow(std::vector<Solver::Term> terms, Solver::Relation relation, double constant, Priority priority);
    void removeRow(int row);
    void setConstant(int row, double constant);
    void setPriority(int row, Priority priority);

    void optimize();

    double value(int variable) const { return values_[variable]; }
    std::vector<int> takeChangedVariables() { return changedVariables_.take(); }
    bool holds(int index) const;
    bool isNewer(int row, int other) const { return rows_[row].serial > rows_[other].serial; }
    std::vector<int> brokenRequiredRows();
    /// The required rows that keep `row` from holding, oldest first.
    std::vector<int> requiredRowsAgainst(int row);
    std::uint64_t effort() const { return basis_.reachedCount(); }

private:
    enum Side { below, above };

    /// What a unit of error costs.
    struct Slope {
        int level = 0;
        double weight = 0;
    };
    /// A cache line, so that each row is read in one.
    struct alignas(64) Row {
        double constant = 0;
        /// The sum of the terms less the constant.
        double residual = 0;
        std::array<Slope, 2> slopes;
        /// Whose slope counts while the row is outside the basis. At a residual of zero either may.
        Side side = above;
        bool isRemoved = false;
        std::uint64_t serial = 0;
    };
    /// The point in a step at which a row's residual passes zero.
    struct Crossing {
        double distance;
        Priority strength;
        int row;
    };
    enum class Step { none, stalled, moved };

    int level(Priority priority);
    int allocateRow(std::span<const Solver::Term> terms, double constant, std::array<Slope, 2> slopes);
    bool isBasic(int row) const { return basis_.decidedVariable(row) != Basis::none; }
    bool isRequired(int row) const;
    /// The priority of the dearer of its two slopes.
    Priority strengthOf(int index) const;
    bool isNegative(std::span<const double> cost) const;

    void applyRemovals();
    void applyConstants();
    void adoptRestingVariable(int row);
    void refreshResidual(int index);
    void noteSlopeChange(int row);

    std::vector<int> rowsWorthReleasing();
    bool lowersCost(int row, Side side);
    void traceRelease(int row);
    Step improve(int released, bool cautiously);
    void pivot(int leaving, int entering);

    Basis basis_;
    std::vector<Row> rows_;
    std::vector<int> freeRows_;
    std::uint64_t rowCount_ = 0;
    std::vector<double> values_;
    std::vector<int> restingRows_;
    std::vector<int> freeVariables_;
    /// The priority of each level, and the levels from the highest priority down.
    std::vector<Priority> priorities_;
    std::vector<int> levelsInOrder_;
    /// For each variable, what it costs the rows outside the basis when its deciding row rises by one.
    std::vector<double> prices_;

    std::vector<int> addedRows_, removedRows_, removedVariables_;
    IndexSet rowsWithNewConstant_, stalePrices_, changedVariables_, suspectRows_;

    // The release last traced: how fast each variable and each row outside the basis moves.
    std::vector<double> variableRates_, rowRates_;
    std::vector<int> movingVariables_;
    IndexSet movingRows_;

    // Kept between steps for their storage only.
    std::vector<double> cost_;
    std::vector<Crossing> crossings_;
    std::vector<int> reassigned_;
};

} // namespace orvane
