/*
 * Checks the rules that turn a layout into progress, progress into cards left, and progress with
 * the round into the decision whether a game counts. They are called as plain functions on
 * written-out values, without a Game. Progress is the rank of the last card in the run from the
 * row's start, and 1 where there is no run.
 */
#include "support/casename.h"
#include "support/dealscript.h"
#include "table/rules.h"

#include <gtest/gtest.h>

namespace dunko {
namespace {

using testing::tableOf;

// Places the initializer leaves out become 0, a gap, so a short list still describes a whole row.
struct RowCase {
    const char* name;
    std::array<int, 13> row;
    int progress;
};

class RowEvaluation : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowEvaluation, CountsTheRunFromTheRowsStart) {
    // The case's row stands first; the other rows are of no concern to it.
    const TableCards table = tableOf({{GetParam().row, {}, {}, {}}});
    // Index 0 belongs to no row; row 1 has index 1.
    EXPECT_EQ(evaluateRows(table)[1], GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowEvaluation,
    ::testing::Values(RowCase{"AGapFirst", {0, 2, 3, 4}, 1}, RowCase{"AKingFirst", {13, 2, 3}, 1},
                      RowCase{"ThreeFirst", {3, 4, 5}, 1}, RowCase{"TwoAndThreeOfHearts", {2, 3, 0}, 3},
                      RowCase{"TwoToFourOfSpades", {15, 16, 17, 0}, 4},
                      RowCase{"ABreakInTheSuit", {28, 29, 17, 31}, 3},
                      RowCase{
                          "CompleteWithAGapLast", {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 0}, 13},
                      RowCase{"CompleteWithACardLast", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}, 13},
                      RowCase{"QueenMissing", {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 0, 26, 0}, 11}),
    testing::CaseName{});

// Cards left is 52 less the sum of the progress: 52 - (3 + 1 + 1 + 1) = 46.
TEST(CardsLeft, FollowsTheProgressOfAllFourRows) {
    EXPECT_EQ(cardsLeft(RowValues{0, 1, 1, 1, 1}), 48);
    EXPECT_EQ(cardsLeft(RowValues{0, 3, 1, 1, 1}), 46);
    EXPECT_EQ(cardsLeft(RowValues{0, 13, 13, 13, 13}), 0);
    EXPECT_TRUE(isComplete(RowValues{0, 13, 13, 13, 13}));
    EXPECT_FALSE(isComplete(RowValues{0, 13, 13, 13, 12}));
}

// A complete game counts in whatever round it ends, an incomplete one in round 3 only.
TEST(GameCounts, OnlyACompleteGameOrTheLastRound) {
    EXPECT_TRUE(gameCounts({0, 13, 13, 13, 13}, 1));
    EXPECT_TRUE(gameCounts({0, 13, 13, 13, 13}, 3));
    EXPECT_TRUE(gameCounts({0, 1, 1, 1, 1}, 3));
    EXPECT_FALSE(gameCounts({0, 13, 13, 13, 12}, 2));
    EXPECT_FALSE(gameCounts({0, 1, 1, 1, 1}, 1));
}

} // namespace
} // namespace dunko
