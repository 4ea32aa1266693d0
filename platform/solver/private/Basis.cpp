/*
 * Keeps a sparse matrix twice, by row and by column, with links between the copies, and solves for
 * chosen variables. `reach` follows dependencies from the seeds and leaves the variables, grouped
 * and ordered, in `reached_` and `groupSizes_`. `solve` reads that state, so rows and basis must
 * not change between the two; it substitutes single variables and hands circular groups to
 * `solveCycle`. `exchange` uses the marks of the last search too, whose parent links give it the
 * chain of rows to reassign.
 */
#include "platform/solver/private/Basis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane {
namespace {

/// Gauss-Jordan elimination on `count` rows of `stride` numbers, whose first `count` columns are the matrix.
void eliminate(std::vector<double>& system, int count, int stride) {
    const auto rowAt = [&](int row) { return system.data() + static_cast<std::ptrdiff_t>(row) * stride; };
    for (int column = 0; column < count; ++column) {
        int best = column;
        for (int row = column + 1; row < count; ++row) {
            if (std::abs(rowAt(row)[column]) > std::abs(rowAt(best)[column]))
                best = row;
        }
        double* pivot = rowAt(column);
        if (best != column)
            std::swap_ranges(pivot, pivot + stride, rowAt(best));
        // When nothing is left in the column there is no pivot: the row is zeroed, and its unknown
        // comes out as 0.
        const double scale = pivot[column] == 0 ? 0 : 1 / pivot[column];
        for (int i = 0; i < stride; ++i)
            pivot[i] *= scale;
        for (int row = 0; row < count; ++row) {
            if (const double factor = rowAt(row)[column]; row != column && factor != 0) {
                for (int i = 0; i < stride; ++i)
                    rowAt(row)[i] -= factor * pivot[i];
            }
        }
    }
}

} // namespace

void Basis::setRow(int row, std::span<const Solver::Term> terms) {
    rows_.resize(std::max<std::size_t>(rows_.size(), row + 1));
    auto& entries = rows_[row].entries;
    entries.reserve(terms.size());
    for (const auto& [variable, coefficient] : terms) {
        columns_.resize(std::max<std::size_t>(columns_.size(), variable + 1));
        auto& column = columns_[variable].entries;
        // Each copy records where its twin will stand, so both sizes are read before either is
        // added: with two entries already in the column, the slot is 2.
        const int place = static_cast<int>(entries.size()), slot = static_cast<int>(column.size());
        entries.push_back({.index = variable, .slot = slot, .coefficient = coefficient});
        column.push_back({.index = row, .slot = place, .coefficient = coefficient});
    }
}

void Basis::clearRow(int row) {
    Row& cleared = rows_[row];
    for (const Entry& entry : cleared.entries) {
        auto& column = columns_[entry.index].entries;
        // The column's last entry fills the gap, and its row learns where it went.
        const Entry& last = column.back();
        // With rows 2, 5 and 7 in the column, clearing row 2 moves the entry of row 7 to slot 0.
        // If the entry is itself the last, this writes back what is there.
        rows_[last.index].entries[last.slot].slot = entry.slot;
        column[entry.slot] = last;
        column.pop_back();
    }
    cleared.entries.clear();
    cleared.decidedVariable = none;
}

void Basis::decide(int variable, int row) {
    columns_[variable].decidingRow = row;
    rows_[row].decidedVariable = variable;
}

void Basis::exchange(int leaving, int entering, std::vector<int>& reassigned) {
    // The entering row takes one of its variables; that variable's row takes the variable it was reached from; and
    // so on back to the variable that the leaving row sets free.
    int variable = none;
    // Parents are numbered before their children, so the lowest number avoids detours: if the row
    // holds the start of the search, number 0, the chain below is one step long.
    for (const Entry& entry : row(entering)) {
        const Visit& visit = visits_[entry.index];
        if (visit.search == search_ && (variable == none || visit.number < visits_[variable].number))
            variable = entry.index;
    }
    // A parent occurs in the deciding row of its child, so that row can take it over. The chain
    // ends at the start of the search, whose old row is `leaving`.
    for (int taker = entering; variable != none; variable = visits_[variable].parent) {
        const int displaced = decidingRow(variable);
        decide(variable, taker);
        reassigned.push_back(variable);
        taker = displaced;
    }
    rows_[leaving].decidedVariable = none;
}

// `search` and the solving methods choose `inColumn` in opposite ways: it looks for the variables
// that depend on this one, they for those that it needs. Along the row, the variable must have a
// deciding row.
std::span<const Basis::Entry> Basis::neighbours(int variable, bool inColumn) const {
    return inColumn ? column(variable) : row(decidingRow(variable));
}

int Basis::neighbour(const Entry& entry, bool inColumn) const {
    return inColumn ? decidedVariable(entry.index) : entry.index;
}

std::span<const int> Basis::reach(Direction direction, std::span<const int> seeds) {
    direction_ = direction;
    visits_.resize(columns_.size());
    // A new number makes old visits stale without clearing them. When it wraps round to 0, they
    // are wiped, or old marks could match again.
    if (++search_ == 0) {
        std::ranges::fill(visits_, Visit{});
        search_ = 1;
    }
    counter_ = 0;
    reached_.clear();
    groupSizes_.clear();
    for (const int seed : seeds) {
        if (visits_[seed].search != search_)
            search(seed);
    }
    reachedCount_ += reached_.size();
    return reached_;
}

// Tarjan's search for strongly connected components, without recursion: a long list is a long path.
void Basis::search(int seed) {
    const bool inColumn = direction_ == Direction::forward;
    const auto enter = [this](int variable, int parent) {
        visits_[variable] = {search_, parent, counter_, counter_, 0, 0, true};
        ++counter_;
        open_.push_back(variable);
        return variable;
    };
    for (int current = enter(seed, none); current != none;) {
        Visit& visit = visits_[current];
        const auto entries = neighbours(current, inColumn);
        int unseen = none;
        // `nextEntry` lets a variable resume where it stopped once its child is done, as a return
        // from recursion would.
        while (unseen == none && visit.nextEntry < entries.size()) {
            const int next = neighbour(entries[visit.nextEntry++], inColumn);
            if (next == none)
                continue;
            if (visits_[next].search != search_)
                unseen = next;
            else if (visits_[next].isOpen)
                visit.lowLink = std::min(visit.lowLink, visits_[next].number);
        }
        if (unseen != none) {
            current = enter(unseen, current);
            continue;
        }
        visit.finish = counter_++;
        // A seed starts with nothing open, so it always closes its own group, and the other branch
        // has a parent to pass the link to.
        if (visit.lowLink == visit.number)
            closeGroup(current);
        else
            visits_[visit.parent].lowLink = std::min(visits_[visit.parent].lowLink, visit.lowLink);
        current = visit.parent;
    }
}

void Basis::closeGroup(int root) {
    int size = 0;
    do {
        reached_.push_back(open_.back());
        visits_[open_.back()].isOpen = false;
        open_.pop_back();
        ++size;
    } while (reached_.back() != root);
    // Inside a group the order is opposite to that of the groups: what others need comes first,
    // except across links that lead back. If a leads to b, b to c and c to a, they finish at 5, 4
    // and 3, so the order is a, b, c and only a needs a later one.
    if (size > 1)
        std::sort(reached_.end() - size, reached_.end(),
                  [&](int a, int b) { return visits_[a].finish > visits_[b].finish; });
    groupSizes_.push_back(size);
}

void Basis::solve(std::span<double> unknowns, int width) {
    std::size_t start = reached_.size();
    // Goes backwards, so that a group is solved after those it depends on.
    for (auto size = groupSizes_.rbegin(); size != groupSizes_.rend(); ++size) {
        start -= *size;
        if (*size == 1)
            substitute(reached_[start], unknowns, width);
        else
            solveCycle(std::span(reached_).subspan(start, *size), unknowns, width);
    }
}

// Turns the right-hand side into the value in place: if 2x - y = 4 decides x and y is already 6,
// `own` goes from 4 to 10 and then to 5.
void Basis::substitute(int variable, std::span<double> unknowns, int width) const {
    const bool inColumn = direction_ == Direction::transposed;
    double* own = &unknowns[static_cast<std::size_t>(variable) * width];
    double diagonal = 1;
    for (const Entry& entry : neighbours(variable, inColumn)) {
        const int other = neighbour(entry, inColumn);
        if (other == variable) {
            diagonal = entry.coefficient;
        } else if (other != none) {
            for (int i = 0; i < width; ++i)
                own[i] -= entry.coefficient * unknowns[other * width + i];
        }
    }
    if (diagonal != 1) {
        for (int i = 0; i < width; ++i)
            own[i] /= diagonal;
    }
}

// The circle is torn open at each variable that needs a later one. All others are then sums of the torn ones, which
// leaves a dense system only as large as the number of tears: one, for a list of any length that is centred.
void Basis::solveCycle(std::span<const int> group, std::span<double> unknowns, int width) {
    const bool inColumn = direction_ == Direction::transposed;
    const int size = static_cast<int>(group.size());
    // Between calls every place is `none`, which tells members from outsiders; the last loop
    // restores that.
    placeInGroup_.resize(columns_.size(), none);
    for (int place = 0; place < size; ++place)
        placeInGroup_[group[place]] = place;

    std::vector<int> tears;
    for (int place = 0; place < size; ++place) {
        if (std::ranges::any_of(neighbours(group[place], inColumn), [&](const Entry& entry) {
                const int other = neighbour(entry, inColumn);
                return other != none && placeInGroup_[other] > place;
            }))
            tears.push_back(place);
    }

    // A form is a coefficient for each tear, followed by `width` constants.
    const int tearCount = static_cast<int>(tears.size());
    const int stride = tearCount + width;
    std::vector<double> forms(static_cast<std::size_t>(size) * stride);
    // Members of the group enter by their forms, outsiders by their known values. The group's
    // right-hand sides are read from `unknowns`, so this must run before the last loop overwrites
    // them.
    const auto expand = [&](int place, double* form) {
        double diagonal = 1;
        std::copy_n(&unknowns[static_cast<std::size_t>(group[place]) * width], width, form + tearCount);
        for (const Entry& entry : neighbours(group[place], inColumn)) {
            const int other = neighbour(entry, inColumn);
            if (other == group[place]) {
                diagonal = entry.coefficient;
            } else if (other != none && placeInGroup_[other] != none) {
                for (int i = 0; i < stride; ++i)
                    form[i] -= entry.coefficient * forms[placeInGroup_[other] * stride + i];
            } else if (other != none) {
                for (int i = 0; i < width; ++i)
                    form[tearCount + i] -= entry.coefficient * unknowns[other * width + i];
            }
        }
        for (int i = 0; i < stride; ++i)
            form[i] /= diagonal;
    };
    // An untorn variable needs only earlier ones, whose forms are ready. If a - b = 1 decides a
    // and 2b - a = 4 decides b, a is torn with the form 1 | 0, and b becomes 0.5 | 2.
    for (int place = 0, tear = 0; place < size; ++place) {
        if (tear < tearCount && tears[tear] == place)
            forms[place * stride + tear++] = 1;
        else
            expand(place, &forms[static_cast<std::size_t>(place) * stride]);
    }

    std::vector<double> system(static_cast<std::size_t>(tearCount) * stride);
    for (int tear = 0; tear < tearCount; ++tear) {
        expand(tears[tear], &system[static_cast<std::size_t>(tear) * stride]);
        // A tear equals its own expanded form, so taking it away leaves an equation with 0. In the
        // example 0.5 | 3 becomes -0.5 | 3, which elimination turns into 1 | -6.
        system[tear * stride + tear] -= 1;
    }
    eliminate(system, tearCount, stride); // Each tear is now minus the constants of its row.

    // Puts the tears into the forms, subtracting because they are stored negated: a = 0 + 6 = 6
    // and b = 2 + 0.5 * 6 = 5.
    for (int place = 0; place < size; ++place) {
        const double* form = &forms[static_cast<std::size_t>(place) * stride];
        for (int i = 0; i < width; ++i) {
            double sum = form[tearCount + i];
            for (int tear = 0; tear < tearCount; ++tear)
                sum -= form[tear] * system[tear * stride + tearCount + i];
            unknowns[group[place] * width + i] = sum;
        }
        placeInGroup_[group[place]] = none;
    }
}

} // namespace orvane
