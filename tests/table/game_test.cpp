#include "table/gamefixture.h"

namespace dunko {
namespace {

using testing::kingsBeforeGaps;
using testing::swapped;
using testing::tableOf;

// Only the 5 of hearts (at 52) can move, into the gap at 4, where it closes the run 2 to 7 of hearts.
const TableCards runBrokenByAGap = tableOf({{{2, 3, 4, 0, 6, 7, 17, 18, 19, 20, 21, 22, 23},
                                             {24, 25, 26, 0, 29, 30, 31, 32, 33, 34, 35, 36, 37},
                                             {38, 39, 0, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50},
                                             {51, 52, 0, 8, 9, 10, 11, 12, 13, 15, 16, 28, 5}}});

using Moves = testing::GameOn;

TEST_F(Moves, AMoveClosingARunRaisesItsRowByMoreThanOne) {
    dealLayout(runBrokenByAGap);
    EXPECT_EQ(game.cardsLeft(), 45);
    EXPECT_TRUE(game.click(52));
    EXPECT_EQ(game.state().TableCard[4], 5);
    EXPECT_EQ(game.state().TableCard[52], noCard);
    EXPECT_EQ(game.state().UndoTo, 4);
    EXPECT_EQ(game.state().UndoFrom, 52);
    EXPECT_EQ(game.state().RowProgress[1], 7);
    EXPECT_EQ(game.cardsLeft(), 42);
}

TEST_F(Moves, AClickThatMovesNothingLeavesTheLayoutAndTheUndoAlone) {
    dealLayout(runBrokenByAGap);
    ASSERT_TRUE(game.click(52));
    const GameState afterMove = game.state();
    // 0; the gap just left; the 3 of hearts in its run; the jack of spades, which fits no gap.
    for (const Position idle : {0, 52, 2, 14}) {
        EXPECT_FALSE(game.click(idle)) << "position " << idle;
    }
    EXPECT_EQ(game.state().TableCard, afterMove.TableCard);
    EXPECT_EQ(game.state().UndoTo, 4);
    EXPECT_EQ(game.state().UndoFrom, 52);
}

TEST_F(Moves, UndoGivesBackTheLayoutItsProgressAndCount) {
    dealLayout(runBrokenByAGap);
    const GameState before = game.state();
    ASSERT_TRUE(game.click(52));
    game.undo();
    game.click(0);
    EXPECT_EQ(game.state().TableCard, before.TableCard);
    EXPECT_EQ(game.state().RowProgress, before.RowProgress);
    EXPECT_EQ(game.cardsLeft(), 45);
    // The same card makes the same move again.
    EXPECT_TRUE(game.click(52));
    EXPECT_EQ(game.state().UndoTo, 4);
}

TEST_F(Moves, UndoTakesBackOnlyTheLastOfTwoMoves) {
    dealLayout(runBrokenByAGap);
    ASSERT_TRUE(game.click(52));
    const TableCards afterFirst = game.state().TableCard;
    // The gap at 52 now stands right of the 2 of diamonds; the 3 of diamonds at 18 fits it.
    ASSERT_TRUE(game.click(18));
    EXPECT_EQ(game.state().UndoTo, 52);
    EXPECT_EQ(game.state().UndoFrom, 18);
    game.undo();
    EXPECT_EQ(game.state().TableCard, afterFirst);
}

TEST_F(Moves, ATwoMovedBetweenRowStartsGoesBackToItsOwn) {
    // The 2 of hearts at 40, row start 1 free.
    dealLayout(swapped(kingsBeforeGaps, {{1, 12}, {40, 38}}));
    ASSERT_TRUE(game.click(40));
    EXPECT_EQ(game.state().TableCard[1], 2);
    EXPECT_EQ(game.state().TableCard[40], noCard);
    game.undo();
    EXPECT_EQ(game.state().TableCard[40], 2);
    EXPECT_EQ(game.state().TableCard[1], noCard);
}

} // namespace
} // namespace dunko
