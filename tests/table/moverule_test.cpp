#include "support/casename.h"
#include "support/dealscript.h"
#include "table/rules.h"

#include <gtest/gtest.h>

namespace dunko {
namespace {

using testing::kingsBeforeGaps;
using testing::swapped;

struct MoveCase {
    const char* name;
    TableCards table;
    Position clicked;
    Position target; // 0: nothing moves
};

class MoveRule : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveRule, SendsTheCardToTheFirstGapItFits) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(fittingGap(c.table, collectGaps(c.table), c.clicked), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveRule,
    ::testing::Values(
        // 5 of spades at 11 before the gap at 12.
        MoveCase{"TheNextRankOfTheSameSuitFits", swapped(kingsBeforeGaps, {{11, 3}}), 4, 12},
        MoveCase{"AnyOtherCardDoesNotFit", swapped(kingsBeforeGaps, {{11, 3}}), 5, 0},
        MoveCase{"AClickOnAGapMovesNothing", kingsBeforeGaps, 12, 0},
        MoveCase{"PositionZeroMovesNothing", kingsBeforeGaps, 0, 0},
        MoveCase{"ATwoStaysWhenNoRowStartIsFree", kingsBeforeGaps, 38, 0},
        // Row start 14 free; the 3 of hearts at 39.
        MoveCase{"AThreeDoesNotEnterARowStart", swapped(kingsBeforeGaps, {{14, 12}}), 39, 0},
        // Row start 27 free after the 3 of clubs at 26; the 4 of clubs at 12.
        MoveCase{"ARowStartDoesNotContinueTheRowAbove", swapped(kingsBeforeGaps, {{27, 12}}), 12, 0},
        // Row starts 14 and 40 free, position 1 taken.
        MoveCase{"ATwoGoesToTheTopmostFreeRowStart", swapped(kingsBeforeGaps, {{14, 12}, {40, 24}}), 38, 14},
        // The 2 of hearts at 40, position 1 free.
        MoveCase{"ATwoAtARowStartMovesToAFreeOneAbove", swapped(kingsBeforeGaps, {{1, 12}, {40, 38}}), 40, 1},
        // 2 and 3 of hearts at 1 and 2, a gap at 3.
        MoveCase{"ACardInSequenceNeverMoves", swapped(kingsBeforeGaps, {{1, 38}, {2, 39}, {3, 12}}), 2, 0},
        MoveCase{"TheCardAfterTheRunFillsTheGap", swapped(kingsBeforeGaps, {{1, 38}, {2, 39}, {3, 12}}), 40,
                 3},
        // 5 of spades at 20, a gap at 21, the 6 of spades at 4, other gaps elsewhere.
        MoveCase{"SixOfSpadesGoesRightOfTheFive", swapped(kingsBeforeGaps, {{20, 3}, {21, 12}}), 4, 21},
        // Gaps at 11 and 12: 11 stands right of the queen of spades, 12 right of a gap.
        MoveCase{"TheKingFillsTheGapRightOfItsQueen", swapped(kingsBeforeGaps, {{11, 24}}), 24, 11}),
    testing::CaseName{});

TEST(MoveRule, AGapRightOfAKingOrOfAGapTakesNoCard) {
    const TableCards gapAfterGap = swapped(kingsBeforeGaps, {{11, 24}});
    for (Position p = 0; p <= cardCount; ++p) {
        EXPECT_EQ(fittingGap(kingsBeforeGaps, collectGaps(kingsBeforeGaps), p), 0) << "position " << p;
        EXPECT_NE(fittingGap(gapAfterGap, collectGaps(gapAfterGap), p), 12) << "position " << p;
    }
}

TEST(MoveRule, GapsAreCollectedInPositionOrder) {
    EXPECT_EQ(collectGaps(kingsBeforeGaps), (GapPositions{0, 12, 24, 37, 50}));
}

} // namespace
} // namespace dunko
