#pragma once

#include "platform/solver/Solver.h"

#include <cstdint>
#include <span>

namespace orvane {

/// A sparse matrix in which every variable is decided by one row, with the means to solve that square system.
///
/// In a layout the deciding rows are nearly triangular: a view's edge follows from its neighbour's. So nothing is
/// factorised. A solve visits only the variables that depend on what changed, in dependency order, and sets up a
/// small dense system only where they depend on each other in a circle.
class Basis {
public:
    static constexpr int none = -1;

    /// A coefficient, with the variable (in a row) or the row (in a column) that it belongs to, and where the same
    /// coefficient stands in that column or row.
    struct Entry {
        int index;
        int slot;
        double coefficient;
    };

    enum class Direction {
        /// Unknowns are the variables' values; each variable's equation is its deciding row.
        forward,
        /// Unknowns are the deciding rows' multipliers, stored by variable; each equation is a column.
        transposed,
    };

    void setRow(int row, std::span<const Solver::Term> terms);
    void clearRow(int row);
    std::span<const Entry> row(int row) const { return rows_[row].entries; }
    std::span<const Entry> column(int variable) const { return columns_[variable].entries; }

    int decidingRow(int variable) const { return columns_[variable].decidingRow; }
    /// `none` for a row outside the basis.
    int decidedVariable(int row) const { return rows_[row].decidedVariable; }
    void decide(int variable, int row);
    /// Takes `leaving` out of the basis and `entering` in. The last `reach` must have gone forward from the variable
    /// of `leaving` alone. Appends the variables that got another row to `reassigned`.
    void exchange(int leaving, int entering, std::vector<int>& reassigned);

    /// Finds `seeds` and every variable whose unknown depends on theirs. The result is valid until the next call.
    std::span<const int> reach(Direction direction, std::span<const int> seeds);
    /// How many variables the searches so far have reached: a measure of the work done.
    std::uint64_t reachedCount() const { return reachedCount_; }
    /// Solves for the variables last reached. `unknowns` has `width` numbers a variable: on entry the right-hand sides
    /// of the reached ones, and the known values of all others.
    void solve(std::span<double> unknowns, int width);

private:
    // Each is read in one cache line.
    struct alignas(32) Row {
        std::vector<Entry> entries;
        int decidedVariable = none;
    };
    struct alignas(32) Column {
        std::vector<Entry> entries;
        int decidingRow = none;
    };
    /// What the depth-first search knows of a variable.
    struct Visit {
        unsigned search = 0;
        int parent{}, number{}, lowLink{}, finish{};
        std::size_t nextEntry{};
        bool isOpen{};
    };

    /// The entries that lead from a variable to those whose unknowns depend on it, or to those it depends on.
    std::span<const Entry> neighbours(int variable, bool inColumn) const;
    int neighbour(const Entry& entry, bool inColumn) const;
    void search(int seed);
    void closeGroup(int root);
    void substitute(int variable, std::span<double> unknowns, int width) const;
    void solveCycle(std::span<const int> group, std::span<double> unknowns, int width);

    std::vector<Row> rows_;
    std::vector<Column> columns_;

    Direction direction_ = Direction::forward;
    std::vector<Visit> visits_;
    unsigned search_ = 0;
    int counter_ = 0;
    std::vector<int> open_;
    /// The reached variables in groups that depend on each other, the most dependent group first.
    std::vector<int> reached_;
    std::vector<int> groupSizes_;
    std::vector<int> placeInGroup_;
    std::uint64_t reachedCount_ = 0;
};

} // namespace orvane
