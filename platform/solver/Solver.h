#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

/// Solves linear constraints with strictly ordered priorities, incrementally.
///
/// The solution has the least total error at the highest priority; among those, the least at the next; and so on.
/// Whatever is still open is settled by making sizes small and then positions close to zero.
class Solver {
public:
    using Variable = int;
    using Constraint = int;
    using Priority = float;

    static constexpr Priority required = 1000;
    /// What a required constraint is lowered to for as long as it conflicts with others.
    static constexpr Priority setAside = 999.95f;
    /// How strongly a size resists going below zero.
    static constexpr Priority nonNegative = 999.9f;

    enum class Kind { position, size };
    enum class Relation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };

    struct Term {
        Variable variable;
        double coefficient;
        bool operator==(const Term&) const = default;
    };

    /// Required constraints that cannot all hold.
    struct Conflict {
        Constraint setAside;
        std::vector<Constraint> others;
    };

    Solver();
    ~Solver();

    Variable addVariable(Kind kind);
    /// Its constraints must have been removed by the next `optimize` or `solve`.
    void removeVariable(Variable variable);

    /// Adds "the sum of `terms`, `relation`, `constant`". Put first the variable that it is most likely to decide.
    Constraint addConstraint(std::vector<Term> terms, Relation relation, double constant, Priority priority);
    void removeConstraint(Constraint constraint);
    void setConstant(Constraint constraint, double constant);

    /// Brings the values up to date without judging conflicts. A large system is built fastest from its small
    /// independent parts outwards, with a call after each stage.
    void optimize();
    /// Brings the values up to date and returns the conflicts that are new.
    std::vector<Conflict> solve();

    double value(Variable variable) const;
    bool isSetAside(Constraint constraint) const;
    /// The variables that may have a new value since the last call.
    std::vector<Variable> takeChangedVariables();
    /// How many variables the searches have visited so far: the work done, as no clock on a busy machine tells it.
    std::uint64_t effort() const;

private:
    std::unique_ptr<class Simplex> simplex_;
    std::vector<Constraint> setAside_;
};

} // namespace orvane
