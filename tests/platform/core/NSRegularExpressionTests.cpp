/*
 * Checks matching in text beyond ASCII, and that a search can end with a third outcome besides
 * found and not found.
 */
#include "platform/core/NSRegularExpression.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Outcome = NSRegularExpression::Outcome;

TEST(NSRegularExpression, FindsMatchesAndGroupsBeyondASCII) {
    const auto expression = NSRegularExpression::compile(R"((\w)(\d+)(!)?)").value();
    const std::vector<NSRegularExpression::Match> expected = {{"é12", "é", "12", ""}, {"ß3!", "ß", "3", "!"}};

    EXPECT_EQ(expression.matches("🙂 é12 and ß3!"), expected);
    EXPECT_EQ(expression.search("… f1"), Outcome::found);
    EXPECT_EQ(expression.search({}), Outcome::notFound);
    EXPECT_FALSE(NSRegularExpression::compile("["));
}

TEST(NSRegularExpression, GivesUpASearchThatWouldNotEnd) {
    // The nested repeats can divide 80 letters in exponentially many ways, and without a "b" each
    // of them fails.
    EXPECT_EQ(NSRegularExpression::compile("(a+)+b")->search(std::string(80, 'a')), Outcome::gaveUp);
}

} // namespace
} // namespace orvane
