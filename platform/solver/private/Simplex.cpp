/*
 * Finds the cheapest values by moving from one basis to the next, starting from the one the last
 * call left. Changes to rows and variables are mostly queued, and optimize carries them out:
 * removals, new constants, new rows, then rounds of steps until no price is stale. In a round
 * rowsWorthReleasing nominates basis rows, improve picks a direction and a row to stop at, and
 * pivot swaps the two. traceRelease leaves its result in shared members, so a pivot must follow
 * the trace of the same leaving row.
 */
#include "platform/solver/private/Simplex.h"

#include "platform/core/Diagnostics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace orvane {
namespace {

// Levels are numbered in order of first use, not of rank; the constructor registers the required
// priority first, which makes it 0.
constexpr int requiredLevel = 0;
constexpr double residualTolerance = 1e-7;
constexpr double costTolerance = 1e-7;
constexpr double acceptableError = 1e-5;
/// After this many rounds without progress the search may be going in a circle, and turns to Bland's rule.
constexpr int patience = 24;

/// Resting rows all weigh a little differently, so that one solution is best and the way there does not matter.
double restingWeight(int variable) {
    // The weight lies from 1 up to 1 + 1/64. For variable 2 the root is 2, twice pi is 6.283, and
    // 0.283 / 64 gives about 1.0044.
    return 1 + std::fmod(std::sqrt(variable + 2.0) * std::numbers::pi, 1) / 64;
}

int takeFreeIndex(std::vector<int>& free, std::size_t count) {
    if (free.empty())
        return static_cast<int>(count);
    const int index = free.back();
    free.pop_back();
    return index;
}

} // namespace

Simplex::Simplex(Priority required) {
    level(required);
}

// A level keeps its number for good, since slopes store it; a new priority only has levelsInOrder_
// sorted again.
int Simplex::level(Priority priority) {
    if (const auto known = std::ranges::find(priorities_, priority); known != priorities_.end())
        return static_cast<int>(known - priorities_.begin());

    const int added = static_cast<int>(priorities_.size());
    priorities_.push_back(priority);
    levelsInOrder_.push_back(added);
    std::ranges::sort(levelsInOrder_, [this](int a, int b) { return priorities_[a] > priorities_[b]; });
    // prices_ holds one run of numbers for each variable, as wide as there are levels. Going from
    // two levels to three, variable 3 moves from offset 6 to offset 9, and its new last entry is
    // zero.
    std::vector<double> widened(values_.size() * (added + 1));
    for (std::size_t variable = 0; variable < values_.size(); ++variable)
        std::copy_n(&prices_[variable * added], added, &widened[variable * (added + 1)]);
    prices_ = std::move(widened);
    return added;
}

int Simplex::allocateRow(std::span<const Solver::Term> terms, double constant, std::array<Slope, 2> slopes) {
    const int row = takeFreeIndex(freeRows_, rows_.size());
    rows_.resize(std::max<std::size_t>(rows_.size(), row + 1));
    rowRates_.resize(rows_.size());
    rows_[row] = {.constant = constant, .slopes = slopes, .serial = ++rowCount_};
    basis_.setRow(row, terms);
    return row;
}

int Simplex::addVariable(Priority belowZero, Priority aboveZero) {
    const int variable = takeFreeIndex(freeVariables_, values_.size());
    const double weight = restingWeight(variable);
    // Both levels are looked up before the arrays grow: a new one makes level() lay prices_ out
    // again by values_.size(), which must still match.
    const std::array slopes{Slope{level(belowZero), belowZero == aboveZero ? weight : 1},
                            Slope{level(aboveZero), weight}};
    const std::size_t count = std::max<std::size_t>(values_.size(), variable + 1);
    values_.resize(count);
    variableRates_.resize(count);
    restingRows_.resize(count);
    prices_.resize(count * priorities_.size());

    const Solver::Term itself{variable, 1};
    values_[variable] = 0;
    std::fill_n(&prices_[variable * priorities_.size()], priorities_.size(), 0);
    restingRows_[variable] = allocateRow({&itself, 1}, 0, slopes);
    basis_.decide(variable, restingRows_[variable]);
    return variable;
}

void Simplex::removeVariable(int variable) {
    removedVariables_.push_back(variable);
}

int Simplex::addRow(std::vector<Solver::Term> terms, Solver::Relation relation, double constant, Priority priority) {
    const int rowLevel = level(priority);
    // The relation picks the free side: x <= 5 weighs 0 below and 1 above, >= the reverse, and an
    // equality 1 on both.
    const int row = allocateRow(terms, constant,
                                {Slope{rowLevel, relation == Solver::Relation::lessThanOrEqual ? 0.0 : 1.0},
                                 Slope{rowLevel, relation == Solver::Relation::greaterThanOrEqual ? 0.0 : 1.0}});
    refreshResidual(row);
    noteSlopeChange(row);
    addedRows_.push_back(row);
    return row;
}

void Simplex::removeRow(int row) {
    rows_[row].isRemoved = true;
    removedRows_.push_back(row);
}

void Simplex::setConstant(int row, double constant) {
    if (std::exchange(rows_[row].constant, constant) != constant)
        rowsWithNewConstant_.insert(row);
}

void Simplex::setPriority(int row, Priority priority) {
    rows_[row].slopes[below].level = rows_[row].slopes[above].level = level(priority);
    // A row may become required while already broken. Its residual does not change then, so it has
    // to be put among the suspects here.
    suspectRows_.insert(row);
    noteSlopeChange(row);
}

bool Simplex::isRequired(int row) const {
    return rows_[row].slopes[above].level == requiredLevel && !rows_[row].isRemoved;
}

Simplex::Priority Simplex::strengthOf(int index) const {
    const Row& row = rows_[index];
    return std::max(priorities_[row.slopes[below].level], priorities_[row.slopes[above].level]);
}

bool Simplex::holds(int index) const {
    // An error on a free side does not count: x <= 5 at x = 3 has a residual of -2, but its weight
    // below is 0.
    const Row& row = rows_[index];
    return std::abs(row.residual) <= acceptableError || row.slopes[row.residual < 0 ? below : above].weight == 0;
}

bool Simplex::isNegative(std::span<const double> cost) const {
    // The highest priority with a cost beyond the tolerance settles it: -2 there outweighs +50 on
    // a lower one.
    for (const int level : levelsInOrder_) {
        if (std::abs(cost[level]) > costTolerance)
            return cost[level] < 0;
    }
    return false;
}

void Simplex::optimize() {
    applyRemovals();
    applyConstants();
    for (const int row : std::exchange(addedRows_, {})) {
        if (!rows_[row].isRemoved)
            adoptRestingVariable(row);
    }

    // Prices are brought up to date once a round. They only nominate rows: each step works out its own true cost.
    const std::size_t roundLimit = 1000 + 20 * rows_.size();
    int stalledRounds = 0;
    for (std::size_t round = 0; !stalePrices_.isEmpty(); ++round) {
        // Giving up leaves the current basis and its values in force.
        if (round == roundLimit) {
            logWarning("The constraints are too ill-conditioned to be solved exactly", LogTopic::layout);
            stalePrices_.clear();
            break;
        }
        // Starts after 25 rounds in a row without a move, and ends with the first step that
        // changes a value.
        const bool cautiously = stalledRounds > patience;
        auto candidates = rowsWorthReleasing();
        if (cautiously)
            std::ranges::sort(candidates);
        Step best = Step::none;
        for (const int row : candidates) {
            if (cautiously && best != Step::none)
                noteSlopeChange(row); // One step a round; this row is nominated again in the next.
            else if (isBasic(row))
                best = std::max(best, improve(row, cautiously));
        }
        stalledRounds = best == Step::moved ? 0 : stalledRounds + 1;
    }
}

void Simplex::applyRemovals() {
    // Newest first: little depends on a row once those added after it are gone.
    std::ranges::sort(removedRows_, [this](int a, int b) { return isNewer(a, b); });
    for (const int row : removedRows_) {
        if (isBasic(row)) {
            // Its place goes to the row that is nearest to holding, which disturbs the solution least.
            traceRelease(row);
            int nearest = Basis::none;
            // How far the release must go for the other row to hold: a residual of -1 at a rate of
            // 0.5 is 2 away and beats 6 at a rate of 2, which is 3 away. Rates near zero are
            // passed over, as pivot divides by them.
            const auto distance = [this](int other) { return std::abs(rows_[other].residual / rowRates_[other]); };
            for (const int other : movingRows_.members()) {
                if (!rows_[other].isRemoved && std::abs(rowRates_[other]) > epsilon &&
                    (nearest == Basis::none || distance(other) < distance(nearest)))
                    nearest = other;
            }
            if (nearest == Basis::none)
                fatalError("A released variable has no resting row");
            pivot(row, nearest);
        }
        // Must precede clearRow, because it finds the affected variables through the row's terms.
        noteSlopeChange(row);
        basis_.clearRow(row);
        freeRows_.push_back(row);
    }
    removedRows_.clear();

    for (const int variable : std::exchange(removedVariables_, {})) {
        if (basis_.column(variable).size() != 1)
            fatalError("A variable was removed before its constraints");
        const int resting = restingRows_[variable];
        basis_.clearRow(resting);
        rows_[resting].isRemoved = true;
        freeRows_.push_back(resting);
        restingRows_[variable] = Basis::none;
        freeVariables_.push_back(variable);
    }
}

void Simplex::applyConstants() {
    std::vector<int> seeds;
    for (const int row : rowsWithNewConstant_.take()) {
        if (isBasic(row))
            seeds.push_back(basis_.decidedVariable(row));
        else if (!rows_[row].isRemoved)
            refreshResidual(row);
    }
    const auto reached = basis_.reach(Basis::Direction::forward, seeds);
    // solve works in place: the constants of the deciding rows go in and the variables' values
    // come out.
    for (const int variable : reached)
        values_[variable] = rows_[basis_.decidingRow(variable)].constant;
    basis_.solve(values_, 1);

    // Serves here as a set of rows already seen, so that each is refreshed once. This overwrites
    // the last trace.
    movingRows_.clear();
    for (const int variable : reached) {
        changedVariables_.insert(variable);
        for (const auto& entry : basis_.column(variable)) {
            if (!isBasic(entry.index) && movingRows_.insert(entry.index))
                refreshResidual(entry.index);
        }
    }
}

// Most new rows simply decide a variable that nothing decided before. That takes no search, and is how plain
// equalities are substituted away.
void Simplex::adoptRestingVariable(int row) {
    if (isBasic(row))
        return;
    const auto& slopes = rows_[row].slopes;
    if (holds(row) && (slopes[below].weight == 0 || slopes[above].weight == 0))
        return;
    for (const auto& entry : basis_.row(row)) {
        const int resting = restingRows_[entry.index];
        if (!isBasic(resting))
            continue;
        traceRelease(resting);
        // The rate can vanish though the coefficient does not: if the basis keeps b equal to a,
        // releasing a's resting row moves the row a - b by 1 - 1 = 0. Then the next variable is
        // tried.
        if (std::abs(rowRates_[row]) > costTolerance)
            return pivot(resting, row);
    }
}

void Simplex::refreshResidual(int index) {
    Row& row = rows_[index];
    // Summed afresh each time, so rounding errors do not pile up. With 2x, x = 4 and a constant of
    // 5 the residual is 3, on the side above.
    row.residual = -row.constant;
    for (const auto& entry : basis_.row(index))
        row.residual += entry.coefficient * values_[entry.index];
    // Near zero the side stays as it was, so rounding noise makes no prices stale.
    if (std::abs(row.residual) <= residualTolerance)
        return;
    const Side side = row.residual < 0 ? below : above;
    if (std::exchange(row.side, side) != side)
        noteSlopeChange(index);
    if (row.slopes[side].level == requiredLevel && row.slopes[side].weight != 0)
        suspectRows_.insert(index);
}

void Simplex::noteSlopeChange(int row) {
    for (const auto& entry : basis_.row(row))
        stalePrices_.insert(entry.index);
}

std::vector<int> Simplex::rowsWorthReleasing() {
    auto seeds = stalePrices_.take();
    std::erase_if(seeds, [this](int variable) { return restingRows_[variable] == Basis::none; });
    const int width = static_cast<int>(priorities_.size());
    // A change spreads through the basis, so dependent prices are redone too. Each starts as the
    // direct cost of the outside rows in its column, which solve turns into costs for the deciding
    // rows.
    const auto reached = basis_.reach(Basis::Direction::transposed, seeds);
    for (const int variable : reached) {
        double* price = &prices_[static_cast<std::size_t>(variable) * width];
        std::fill_n(price, width, 0);
        for (const auto& entry : basis_.column(variable)) {
            if (isBasic(entry.index))
                continue;
            const Row& row = rows_[entry.index];
            const Slope& slope = row.slopes[row.side];
            price[slope.level] += entry.coefficient * (row.side == above ? slope.weight : -slope.weight);
        }
    }
    basis_.solve(prices_, width);

    std::vector<int> candidates;
    for (auto variable = reached.rbegin(); variable != reached.rend(); ++variable) {
        const int row = basis_.decidingRow(*variable);
        const double* prices = &prices_[static_cast<std::size_t>(*variable) * width];
        cost_.assign(prices, prices + width);
        if (lowersCost(row, above) || lowersCost(row, below))
            candidates.push_back(row);
    }
    return candidates;
}

/// Whether letting `row` go to `side` pays, when `cost_` is what its rising by one costs the other rows.
bool Simplex::lowersCost(int row, Side side) {
    const Slope& own = rows_[row].slopes[side];
    for (const int level : levelsInOrder_) {
        // Falling turns the others' cost around, while the row's own weight counts against either
        // direction. If the others gain 3 where the own weight is 1, the sum is -2 and the move
        // pays; at a weight of 3 the next level decides.
        const double cost = (side == above ? cost_[level] : -cost_[level]) + (level == own.level ? own.weight : 0);
        if (std::abs(cost) > costTolerance)
            return cost < 0;
    }
    return false;
}

/// Works out how everything moves when `row` rises by one and the rest of the basis holds.
void Simplex::traceRelease(int row) {
    // The array must be zero outside the new trace, and wiping just the last trace's entries is
    // enough for that.
    for (const int variable : movingVariables_)
        variableRates_[variable] = 0;
    const int seed = basis_.decidedVariable(row);
    const auto reached = basis_.reach(Basis::Direction::forward, {&seed, 1});
    movingVariables_.assign(reached.begin(), reached.end());
    variableRates_[seed] = 1;
    basis_.solve(variableRates_, 1);

    movingRows_.clear();
    for (const int variable : movingVariables_) {
        for (const auto& entry : basis_.column(variable)) {
            if (isBasic(entry.index))
                continue;
            // A rate is reset when its row is first met, then summed over the moving variables.
            // For rows outside movingRows_ it is left over from older traces.
            if (movingRows_.insert(entry.index))
                rowRates_[entry.index] = 0;
            rowRates_[entry.index] += entry.coefficient * variableRates_[variable];
        }
    }
}

Simplex::Step Simplex::improve(int released, bool cautiously) {
    traceRelease(released);
    cost_.assign(priorities_.size(), 0);
    for (const int index : movingRows_.members()) {
        const Row& row = rows_[index];
        const Slope& slope = row.slopes[row.side];
        cost_[slope.level] += rowRates_[index] * (row.side == above ? slope.weight : -slope.weight);
    }
    const Side side = lowersCost(released, above) ? above : below;
    if (side == below && !lowersCost(released, below))
        return Step::none;

    // From here on cost_ is measured along the step: it is turned around for a falling row, and
    // the released row's own weight is added.
    const double sign = side == above ? 1 : -1;
    for (double& cost : cost_)
        cost *= sign;
    cost_[rows_[released].slopes[side].level] += rows_[released].slopes[side].weight;

    crossings_.clear();
    for (const int index : movingRows_.members()) {
        const Row& row = rows_[index];
        const double rate = rowRates_[index] * sign;
        // Rows heading away from zero cannot stop the step. One at 6 with a rate of -2 is crossed
        // at 3; one within the tolerance is crossed at 0, whatever its sign.
        if (row.side == above ? rate < -epsilon : rate > epsilon)
            crossings_.push_back({std::abs(row.residual) <= residualTolerance ? 0 : -row.residual / rate,
                                  cautiously ? 0 : strengthOf(index), index});
    }

    // Each row that is crossed makes going on dearer. The step ends at the one that takes the gain away. Of the rows
    // crossed at the same point the strongest comes first, so that the basis keeps the stronger rows and later steps
    // are not stopped where they start by a required row outside it. Searching cautiously, the order is by index.
    const auto isFarther = [](const Crossing& a, const Crossing& b) {
        return std::tuple(a.distance, -a.strength, a.row) > std::tuple(b.distance, -b.strength, b.row);
    };
    std::ranges::make_heap(crossings_, isFarther);
    while (!crossings_.empty()) {
        std::ranges::pop_heap(crossings_, isFarther);
        const auto [distance, strength, index] = crossings_.back();
        crossings_.pop_back();
        Row& crossed = rows_[index];
        // Until the crossing the row's error shrinks, afterwards it grows on the other side, so
        // the cost rises by the rate times both weights: at a rate of 2 and weights of 1, from -2
        // to +2.
        for (const Slope& slope : crossed.slopes)
            cost_[slope.level] += std::abs(rowRates_[index]) * slope.weight;
        if (cautiously || crossings_.empty() || !isNegative(cost_)) {
            // Set here because pivot does not refresh the leaving row when the distance is zero.
            rows_[released].side = side;
            pivot(released, index);
            return distance > 0 ? Step::moved : Step::stalled;
        }
        // The step goes on past this row. Its prices are marked here, since refreshResidual will
        // later find the side already switched.
        crossed.side = crossed.side == above ? below : above;
        noteSlopeChange(index);
    }
    return Step::none;
}

/// Follows the traced release of `leaving` until `entering` holds, and exchanges the two.
void Simplex::pivot(int leaving, int entering) {
    // Signed, as the rates are for a rising row: a residual of 6 at a rate of 2 gives -3, so the
    // leaving row falls by 3.
    const double distance = -rows_[entering].residual / rowRates_[entering];
    reassigned_.clear();
    basis_.exchange(leaving, entering, reassigned_);
    rows_[entering].residual = 0;
    // The exchange can change which rows decide other variables too, and a price belongs to the
    // deciding row.
    for (const int variable : reassigned_)
        noteSlopeChange(basis_.decidingRow(variable));
    noteSlopeChange(leaving);
    if (distance == 0)
        return;

    for (const int variable : movingVariables_) {
        values_[variable] += distance * variableRates_[variable];
        changedVariables_.insert(variable);
    }
    for (const int row : movingRows_.members()) {
        if (row != entering)
            refreshResidual(row);
    }
    // The leaving row was in the basis during the trace, so movingRows_ lacks it.
    refreshResidual(leaving);
}

std::vector<int> Simplex::brokenRequiredRows() {
    // Reading empties the suspects: a broken row is reported once, until something marks it again.
    // Rows that have come to hold since are dropped.
    auto broken = suspectRows_.take();
    std::erase_if(broken, [this](int row) { return !isRequired(row) || holds(row); });
    return broken;
}

std::vector<int> Simplex::requiredRowsAgainst(int row) {
    std::vector<double> multipliers(values_.size());
    std::vector<int> seeds;
    for (const auto& entry : basis_.row(row)) {
        seeds.push_back(entry.index);
        multipliers[entry.index] = entry.coefficient;
    }
    const auto reached = basis_.reach(Basis::Direction::transposed, seeds);
    // solve turns the row's coefficients into multiples of the deciding rows. If required rows fix
    // x at 1 and y at 2, the row x + y is once each of them, and both are returned.
    basis_.solve(multipliers, 1);

    std::vector<int> against;
    for (const int variable : reached) {
        if (std::abs(multipliers[variable]) > costTolerance && isRequired(basis_.decidingRow(variable)))
            against.push_back(basis_.decidingRow(variable));
    }
    std::ranges::sort(against, [this](int a, int b) { return isNewer(b, a); });
    return against;
}

} // namespace orvane
