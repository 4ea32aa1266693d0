/*
 * Checks the constraint solver in two ways: against optimal errors from GLPK on random systems,
 * and against small or regular layouts whose answer is known. A random system is edited, solved
 * and compared several times over, so the solver has to carry its state from one solve to the
 * next. The comparison is by the summed error at each priority and not by the variables' values,
 * because several solutions can be equally good. The last test measures work instead of results.
 */
#include "platform/solver/Solver.h"

#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace orvane {
namespace {

using enum Solver::Relation;

struct Wish {
    std::vector<Solver::Term> terms;
    Solver::Relation relation{};
    double constant{};
    Solver::Priority priority{};
};

using Errors = std::map<Solver::Priority, double, std::greater<>>;

Errors errorsOf(const Solver& solver, const std::vector<Wish>& wishes) {
    Errors errors;
    for (const Wish& wish : wishes) {
        double residual = -wish.constant;
        for (const auto& term : wish.terms)
            residual += term.coefficient * solver.value(term.variable);
        // The residual is the left side less the constant, and an inequality's relation serves as
        // its sign, -1 for at most and 1 for at least. With x = 7, a wish for at least 10 has
        // residual -3 and error 3, and one for at most 10 has error 0.
        errors[wish.priority] +=
            wish.relation == equal ? std::abs(residual) : std::max(0.0, -static_cast<int>(wish.relation) * residual);
    }
    return errors;
}

/// The least errors as GLPK finds them: one linear programme a priority, each bound by the results before it.
Errors leastErrors(int variableCount, const std::vector<Wish>& wishes) {
    const std::unique_ptr<glp_prob, void (*)(glp_prob*)> owner(glp_create_prob(), glp_delete_prob);
    glp_prob* problem = owner.get();
    glp_add_cols(problem, variableCount);
    // A column new to GLPK is fixed at zero, so the variables have to be freed before they can
    // take a value.
    for (int column = 1; column <= variableCount; ++column)
        glp_set_col_bnds(problem, column, GLP_FR, 0, 0);
    const auto addRow = [&](const std::map<int, double>& entries, int type, double bound) {
        std::vector<int> columns{0}; // GLPK counts from 1.
        std::vector<double> values{0};
        for (const auto& [column, value] : entries) {
            columns.push_back(column);
            values.push_back(value);
        }
        const int row = glp_add_rows(problem, 1);
        glp_set_mat_row(problem, row, static_cast<int>(entries.size()), columns.data(), values.data());
        glp_set_row_bnds(problem, row, type, bound, bound);
    };

    std::map<Solver::Priority, std::map<int, double>, std::greater<>> errorColumns;
    for (const Wish& wish : wishes) {
        std::map<int, double> entries;
        // Adds up repeated variables, which random wishes do contain, since GLPK refuses a row
        // that names a column twice.
        for (const auto& term : wish.terms)
            entries[term.variable + 1] += term.coefficient;
        // One error column makes up what the left side lacks and the other takes off what it has
        // too much. For x = 10 with x at 7 the first becomes 3. As both have a price and cannot be
        // negative, their sum at the optimum is the wish's error.
        for (const double sign : {1, -1}) {
            const int column = glp_add_cols(problem, 1);
            glp_set_col_bnds(problem, column, GLP_LO, 0, 0);
            entries[column] = sign;
            errorColumns[wish.priority][column] = 1;
        }
        addRow(entries,
               wish.relation == equal             ? GLP_FX
               : wish.relation == lessThanOrEqual ? GLP_UP
                                                  : GLP_LO,
               wish.constant);
    }

    glp_smcp options;
    glp_init_smcp(&options);
    options.msg_lev = GLP_MSG_OFF;
    Errors errors;
    for (const auto& [priority, columns] : errorColumns) {
        // Prices only the errors of this priority, one each. The stronger ones need no price, as
        // the fixing below has already bound them.
        for (int column = 1; column <= glp_get_num_cols(problem); ++column)
            glp_set_obj_coef(problem, column, columns.contains(column));
        glp_simplex(problem, &options);
        EXPECT_EQ(glp_get_status(problem), GLP_OPT);
        errors[priority] = glp_get_obj_val(problem);
        // Exactly the best solutions remain when all that has a price is fixed where it is.
        for (int column = variableCount + 1; column <= glp_get_num_cols(problem); ++column) {
            // A column with a reduced cost is at its bound in every optimal solution, and for an
            // error column that bound is 0. The tolerance keeps rounding from passing for a price.
            if (std::abs(glp_get_col_dual(problem, column)) > 1e-8)
                glp_set_col_bnds(problem, column, GLP_FX, 0, 0);
        }
        for (int row = 1; row <= glp_get_num_rows(problem); ++row) {
            // Rows were added in the order of the wishes, so row 1 belongs to wish 0. A row with a
            // price holds with equality in every best solution, even if it was an inequality.
            if (std::abs(glp_get_row_dual(problem, row)) > 1e-8)
                glp_set_row_bnds(problem, row, GLP_FX, wishes[row - 1].constant, wishes[row - 1].constant);
        }
    }
    return errors;
}

/// A solver under random edits, with a plain record of what it was asked.
class RandomSystem {
public:
    // Drawing the count needs the generator, so random_ has to be declared before variableCount_.
    // A system has 2 to 9 variables, and for every tenth seed up to 31.
    explicit RandomSystem(unsigned seed) : random_(seed), variableCount_(2 + below(seed % 10 == 0 ? 30 : 8)) {
        // Odd variables are sizes, which solveAndCompare() relies on. The wishes also use these
        // numbers directly as variables.
        for (int i = 0; i < variableCount_; ++i)
            solver_.addVariable(i % 2 ? Solver::Kind::size : Solver::Kind::position);
    }

    void edit() {
        for (int edits = 1 + below(2 * variableCount_); edits > 0; --edits) {
            const int choice = wishes_.empty() ? 0 : below(10);
            if (choice < 6) {
                const Wish wish = randomWish();
                wishes_[solver_.addConstraint(wish.terms, wish.relation, wish.constant, wish.priority)] = wish;
                continue;
            }
            const auto chosen = std::next(wishes_.begin(), below(static_cast<int>(wishes_.size())));
            if (choice < 8) {
                // Stores the new constant in the record and hands the same value to the solver, so
                // the two cannot drift apart.
                solver_.setConstant(chosen->first, chosen->second.constant = randomConstant());
            } else {
                solver_.removeConstraint(chosen->first);
                wishes_.erase(chosen);
            }
        }
    }

    /// Returns the number of new conflicts.
    std::size_t solveAndCompare() {
        const auto conflicts = solver_.solve();
        std::vector<Wish> asked, effective;
        // Sizes may not be negative though no wish says so, and GLPK has to be told that as a wish
        // of its own.
        for (int size = 1; size < variableCount_; size += 2)
            effective.push_back({{{size, 1}}, greaterThanOrEqual, 0, Solver::nonNegative});
        for (const auto& [constraint, wish] : wishes_) {
            asked.push_back(wish);
            effective.push_back(wish);
            // GLPK gets a set-aside wish at the weaker priority too, since at its first one the
            // two would be solving different problems.
            if (solver_.isSetAside(constraint))
                effective.back().priority = Solver::setAside;
        }
        Errors ours = errorsOf(solver_, effective);
        for (const auto& [priority, least] : leastErrors(variableCount_, effective))
            EXPECT_NEAR(ours[priority], least, 1e-3 + least * 1e-5) << "at priority " << priority;
        EXPECT_LT(ours[Solver::required], 1e-4);
        if (ours.contains(Solver::setAside)) {
            // Checked against the wishes as first asked: if the required ones could all have held
            // together, none should have been set aside.
            EXPECT_GT(leastErrors(variableCount_, asked)[Solver::required], 1e-6) << "set aside without need";
        }
        return conflicts.size();
    }

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }
    /// Often zero, since ties are where a simplex goes wrong.
    double randomConstant() { return below(3) == 0 ? 0 : (below(21) - 8) * 10; }

    Wish randomWish() {
        constexpr double coefficients[] = {1, 1, 1, -1, -1, -1, 0.5, -0.5, 2, -0.75};
        constexpr Solver::Priority priorities[] = {1000, 1000, 1000, 750, 500, 499, 251, 250, 250};
        Wish wish{{}, static_cast<Solver::Relation>(below(3) - 1), randomConstant(), priorities[below(9)]};
        // The same variable may come up twice with opposite coefficients, which leaves a wish such
        // as 0 = 50 that no values can meet.
        for (int terms = 1 + below(4); terms > 0; --terms)
            wish.terms.push_back({below(variableCount_), coefficients[below(10)]});
        return wish;
    }

    std::mt19937 random_;
    int variableCount_;
    Solver solver_;
    std::map<Solver::Constraint, Wish> wishes_;
};

TEST(Solver, AgreesWithGLPKAtEveryPriorityOnRandomSystems) {
    std::size_t conflicts = 0;
    // Stops at the first seed that fails, as its trace is enough to repeat the case.
    for (unsigned seed = 0; seed < 3000 && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSystem system(seed);
        for (int round = 0; round < 5; ++round) {
            system.edit();
            conflicts += system.solveAndCompare();
        }
    }
    glp_free_env();
    EXPECT_GT(conflicts, 500u) << "the systems are too easy to say anything about conflicts";
}

TEST(Solver, OneStrongerWishBeatsAnyNumberOfWeakerOnes) {
    Solver solver;
    const auto width = solver.addVariable(Solver::Kind::size);
    // Meeting the one wish for 70 costs these 2000 * 60 = 120000 in error, against 60 the other
    // way round. Were priorities mere weights, 250 against 251 would lose to such numbers.
    for (int i = 0; i < 2000; ++i)
        solver.addConstraint({{width, 1}}, equal, 10, 250);
    solver.addConstraint({{width, 1}}, equal, 70, 251);
    solver.solve();
    EXPECT_DOUBLE_EQ(solver.value(width), 70);
}

TEST(Solver, TheNewestConflictingConstraintIsSetAsideUntilItCanHold) {
    Solver solver;
    const auto a = solver.addVariable(Solver::Kind::size), b = solver.addVariable(Solver::Kind::size);
    const auto fixed = solver.addConstraint({{a, 1}}, equal, 100, Solver::required);
    const auto same = solver.addConstraint({{a, 1}, {b, -1}}, equal, 0, Solver::required);
    const auto narrow = solver.addConstraint({{b, 1}}, lessThanOrEqual, 40, Solver::required);

    const auto conflicts = solver.solve();
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].setAside, narrow);
    // Two constraints make b equal to 100, so the limit of 40 cannot hold, and the others are
    // named in the order they were added. Once reported, the conflict is not reported again, and
    // lowering the fixed value to 30 lets the limit hold by itself.
    EXPECT_EQ(conflicts[0].others, (std::vector{fixed, same}));
    EXPECT_DOUBLE_EQ(solver.value(b), 100);
    EXPECT_TRUE(solver.solve().empty());

    solver.setConstant(fixed, 30);
    solver.solve();
    EXPECT_FALSE(solver.isSetAside(narrow));
    EXPECT_DOUBLE_EQ(solver.value(b), 30);
}

/// A column of rows, each an icon, a label and a button, as wide as the column, in a window that holds a width in which
/// the widest labels, one row in 25, give way. Builds it as a layout would, from the leaves up, and returns the work
/// of the last solve, after checking where that leaves the labels.
std::uint64_t effortOfLayingOut(int rowCount) {
    constexpr double icon = 24, button = 96, padding = 8, widest = 1800, window = 1100;
    // The order decides what gives way. The window's wish of 500, added last, beats the labels'
    // 499 and 250 but not the firm spacing, so the labels shrink or stretch while the gaps stay.
    constexpr Solver::Priority firm = 999.2f, compression = 499, hugging = 250;
    using enum Solver::Kind;
    Solver solver;
    const auto fixed = [&](Solver::Variable variable, double value) {
        solver.addConstraint({{variable, 1}}, equal, value, Solver::required);
    };
    const auto follows = [&](Solver::Variable variable, Solver::Variable previous, Solver::Variable width,
                             Solver::Priority priority) {
        solver.addConstraint({{variable, 1}, {previous, -1}, {width, -1}}, equal, padding, priority);
    };

    struct Row {
        Solver::Variable width, iconX, iconWidth, labelX, labelWidth, buttonX, buttonWidth;
    };
    std::vector<Row> rows;
    for (int index = 0; index < rowCount; ++index) {
        Row row{};
        for (auto* variable : {&row.width, &row.iconWidth, &row.labelWidth, &row.buttonWidth})
            *variable = solver.addVariable(size);
        for (auto* variable : {&row.iconX, &row.labelX, &row.buttonX})
            *variable = solver.addVariable(position);
        // One row in 25 gets the same greatest width, so 400 rows have 16 labels tied for it and
        // 1600 have 64.
        const double natural = index % 25 == 7 ? widest : 300 + index % 9 * 10;
        fixed(row.iconWidth, icon);
        solver.addConstraint({{row.labelWidth, 1}}, greaterThanOrEqual, natural, compression);
        solver.addConstraint({{row.labelWidth, 1}}, lessThanOrEqual, natural, hugging);
        fixed(row.buttonWidth, button);
        rows.push_back(row);
    }
    solver.optimize();
    for (const Row& row : rows) {
        solver.addConstraint({{row.iconX, 1}}, equal, padding, firm);
        solver.addConstraint({{row.iconX, 1}}, greaterThanOrEqual, padding, Solver::required);
        follows(row.labelX, row.iconX, row.iconWidth, firm);
        follows(row.buttonX, row.labelX, row.labelWidth, firm);
        solver.addConstraint({{row.width, 1}, {row.buttonX, -1}, {row.buttonWidth, -1}}, equal, padding, firm);
        solver.addConstraint({{row.width, 1}, {row.buttonX, -1}, {row.buttonWidth, -1}}, greaterThanOrEqual, padding,
                             Solver::required);
    }
    solver.optimize();
    const auto column = solver.addVariable(size);
    for (const Row& row : rows)
        solver.addConstraint({{row.width, 1}, {column, -1}}, equal, 0, Solver::required);
    for (const Row& row : rows) {
        const auto x = solver.addVariable(position);
        solver.addConstraint({{x, 1}}, equal, 0, 260);
        solver.addConstraint({{x, 1}}, greaterThanOrEqual, 0, Solver::required);
        solver.addConstraint({{x, 1}, {row.width, 1}, {column, -1}}, lessThanOrEqual, 0, Solver::required);
        solver.addConstraint({{row.width, 1}, {column, -1}}, greaterThanOrEqual, 0, 249.9f);
    }
    solver.optimize();
    // The column in a clip view, in a window.
    Solver::Variable inner = column;
    // Each level pins its content at 0 and makes the outer size equal to the inner one, so the
    // window's width acts on the column through a chain.
    for (int level = 0; level < 2; ++level) {
        const auto x = solver.addVariable(position), outer = solver.addVariable(size);
        fixed(x, 0);
        solver.addConstraint({{x, 1}, {inner, 1}, {outer, -1}}, equal, 0, Solver::required);
        solver.optimize();
        inner = outer;
    }
    const auto content = solver.addVariable(size);
    solver.addConstraint({{inner, 1}, {content, -1}}, equal, 0, Solver::required);
    // Before the window has a say, the widest rows set the width: 1800 + 24 + 96 + 4 * 8 = 1952.
    EXPECT_DOUBLE_EQ(solver.value(column), widest + icon + button + 4 * padding);

    // Effort adds up over the solver's life. Taking it here leaves out the building, which the
    // earlier calls to optimize() have already dealt with.
    const auto before = solver.effort();
    solver.addConstraint({{content, 1}}, equal, window, 500);
    solver.optimize();
    EXPECT_TRUE(solver.solve().empty());
    // What remains is 1100 - 24 - 96 - 32 = 948. Labels that wanted 1800 shrink to it, and those
    // that wanted 300 to 380 stretch, since every row is as wide as the column.
    const double label = window - icon - button - 4 * padding;
    for (int index = 0; index < rowCount; ++index)
        EXPECT_NEAR(solver.value(rows[index].labelWidth), label, 1e-9) << "row " << index;
    return solver.effort() - before;
}

TEST(Solver, WorkGrowsInProportionToTheRowsWhenManyLabelsAreTiedForTheWidest) {
    const auto small = effortOfLayingOut(400), large = effortOfLayingOut(1600);
    // Four times the rows should cost four times the work, and 4.4 leaves a tenth to spare. Work
    // that grew with the square would come to 16 times.
    EXPECT_LT(static_cast<double>(large), 4.4 * static_cast<double>(small)) << large << " against " << small;
}

} // namespace
} // namespace orvane
