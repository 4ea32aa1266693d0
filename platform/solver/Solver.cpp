/*
 * Cleans up constraints for `Simplex`, which does the optimising, and decides which required
 * constraints give way when they cannot all hold. Each constraint becomes a row; `solve` lowers
 * broken required rows to just below `required`, notes them in `setAside_` and optimises again
 * until nothing changes. That list outlives the call, so a later `solve` can restore a constraint
 * once it holds again.
 */
#include "platform/solver/Solver.h"

#include "platform/solver/private/Simplex.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace orvane {
namespace {

// Both lie below 0, the least priority that `addConstraint` passes on, so these pulls yield to
// every constraint.
constexpr Solver::Priority smallSizes = -1;
constexpr Solver::Priority smallPositions = -2;

/// Sums the terms of one variable and drops those that come to nothing, keeping the order.
void combineTerms(std::vector<Solver::Term>& terms) {
    // The search ends at `term` itself when there is no earlier duplicate. In 2x + y - 2x both
    // terms of x end at 0, and only y survives.
    for (auto term = terms.begin(); term != terms.end(); ++term) {
        const auto first = std::ranges::find(terms.begin(), term, term->variable, &Solver::Term::variable);
        if (first != term)
            first->coefficient += std::exchange(term->coefficient, 0);
    }
    std::erase_if(terms, [](const auto& term) {
        return !std::isfinite(term.coefficient) || std::abs(term.coefficient) < Simplex::epsilon;
    });
}

/// Keeps a constant where doubles still resolve a fraction of a point.
double tamed(double constant) {
    constexpr double largest = 1e8;
    // `std::clamp` would let NaN through, so it is caught first; infinities end at the limits.
    return std::isnan(constant) ? 0 : std::clamp(constant, -largest, largest);
}

} // namespace

Solver::Solver() : simplex_(std::make_unique<Simplex>(required)) {}

Solver::~Solver() = default;

Solver::Variable Solver::addVariable(Kind kind) {
    return kind == Kind::size ? simplex_->addVariable(nonNegative, smallSizes)
                              : simplex_->addVariable(smallPositions, smallPositions);
}

void Solver::removeVariable(Variable variable) {
    simplex_->removeVariable(variable);
}

Solver::Constraint Solver::addConstraint(std::vector<Term> terms, Relation relation, double constant,
                                         Priority priority) {
    combineTerms(terms);
    // `fmax` returns the other argument for NaN, so a NaN priority becomes 0.
    return simplex_->addRow(std::move(terms), relation, tamed(constant), std::fmin(std::fmax(priority, 0.f), required));
}

void Solver::removeConstraint(Constraint constraint) {
    // Otherwise the next `solve` would ask about a row that is gone.
    std::erase(setAside_, constraint);
    simplex_->removeRow(constraint);
}

void Solver::setConstant(Constraint constraint, double constant) {
    simplex_->setConstant(constraint, tamed(constant));
}

void Solver::optimize() {
    simplex_->optimize();
}

std::vector<Solver::Conflict> Solver::solve() {
    // A copy from before this call, so that only constraints set aside since then are reported.
    const auto known = setAside_;
    const auto lower = [this](Constraint constraint) {
        simplex_->setPriority(constraint, setAside);
        setAside_.push_back(constraint);
    };
    const auto restore = [this](Constraint constraint) {
        simplex_->setPriority(constraint, required);
        std::erase(setAside_, constraint);
    };
    const auto isNew = [&](Constraint constraint) { return std::ranges::count(known, constraint) == 0; };

    std::set<Constraint> spared;
    std::vector<Conflict> conflicts;
    for (bool changed = true; changed;) {
        simplex_->optimize();
        if (const auto broken = simplex_->brokenRequiredRows(); !broken.empty()) {
            std::ranges::for_each(broken, lower);
            continue;
        }
        changed = false;
        // Findings from a round that changed something are stale, so only those of the last round
        // are returned.
        conflicts.clear();
        for (const Constraint constraint : std::vector(setAside_)) {
            if (simplex_->holds(constraint)) {
                restore(constraint);
                changed = true;
            } else if (isNew(constraint) && !changed) {
                // The newest of the conflicting constraints gives way, whichever the search happened to leave broken.
                auto others = simplex_->requiredRowsAgainst(constraint);
                // If A is older than B and the search left A broken, A is restored and B lowered,
                // and the next round reports B against A. `spared` allows this once for each
                // constraint, so two of them cannot trade places forever.
                if (!others.empty() && simplex_->isNewer(others.back(), constraint) &&
                    spared.insert(constraint).second) {
                    restore(constraint);
                    lower(others.back());
                    changed = true;
                }
                conflicts.push_back({constraint, std::move(others)});
            }
        }
    }
    return conflicts;
}

double Solver::value(Variable variable) const {
    return simplex_->value(variable);
}

bool Solver::isSetAside(Constraint constraint) const {
    return std::ranges::count(setAside_, constraint) > 0;
}

std::vector<Solver::Variable> Solver::takeChangedVariables() {
    return simplex_->takeChangedVariables();
}

std::uint64_t Solver::effort() const {
    return simplex_->effort();
}

} // namespace orvane
