/*
 * Checks how nextRound gathers the cards outside the runs into a pool, shuffles them and lays them
 * out again. Each test first deals a known layout, then scripts the generator anew, because the
 * deal uses up draws of its own. Gaps are part of the pool, and the places of the pool are filled
 * again in the order they were gathered.
 */
#include "table/gamefixture.h"

namespace dunko {
namespace {

using testing::allButTheKingOfClubs;
using testing::kingsBeforeGaps;
using testing::ScriptedGenerator;
using testing::shuffleScript;

using NextRound = testing::GameOn;

TEST_F(NextRound, WithNoRowStartingWithATwoReshufflesTheWholeTable) {
    dealLayout(kingsBeforeGaps);
    const auto values = sortedValues();
    const int seedings = generator.seedings;
    generator.script({0.37f, 0.81f, 0.05f, 0.66f});
    game.nextRound();
    EXPECT_EQ(game.state().PoolCount, 52);
    EXPECT_EQ(game.state().Round, 2);
    EXPECT_NE(game.state().TableCard, kingsBeforeGaps);
    EXPECT_EQ(sortedValues(), values);
    // Only a deal seeds the generator; a new round goes on with the sequence already running.
    EXPECT_EQ(generator.seedings, seedings);
}

TEST_F(NextRound, GathersOnlyWhatIsNotInSequence) {
    dealLayout(allButTheKingOfClubs);
    // The 13th positions of the complete rows, and the 12th and 13th of row 4, in this order.
    generator.script(shuffleScript({52, 0, 0, 0, 0}, {0, 0, 0, 0, 52}));
    game.nextRound();
    EXPECT_EQ(game.state().PoolCount, 5);
    // The king of clubs was first in the pool, at position 13, and the script sends it to the
    // fifth place, position 52. The gap before it at 51 keeps row 4 incomplete.
    EXPECT_EQ(game.state().TableCard[52], 52);
    for (const Position p : {13, 26, 39, 51}) {
        EXPECT_EQ(game.state().TableCard[p], noCard) << "position " << p;
    }
    for (Position p = 1; p <= 50; ++p) {
        if (p % 13 != 0) {
            EXPECT_EQ(game.state().TableCard[p], allButTheKingOfClubs[p]) << "position " << p;
        }
    }
}

TEST_F(NextRound, LeavesAShortRunOutOfThePool) {
    // The 2 and 3 of hearts open row 1.
    dealLayout(testing::swapped(kingsBeforeGaps, {{1, 38}, {2, 39}}));
    game.nextRound();
    // The pool counts positions, not cards, so the four gaps are among the 50.
    EXPECT_EQ(game.state().PoolCount, 52 - 2);
}

TEST_F(NextRound, LayingTheKingOntoItsPlaceCompletesTheGame) {
    dealLayout(allButTheKingOfClubs);
    // The fourth place of the pool is position 51, right of the queen of clubs, so the king
    // completes row 4 and the gaps end up last in all rows.
    generator.script(shuffleScript({52, 0, 0, 0, 0}, {0, 0, 0, 52, 0}));
    game.nextRound();
    game.click(0);
    EXPECT_TRUE(game.isComplete());
    EXPECT_EQ(game.state().Round, 2);
    EXPECT_EQ(game.state().GapPos, (GapPositions{0, 13, 26, 39, 52}));
}

TEST_F(NextRound, TheLargestDrawsStayInsideThePoolAndTheExchangeCount) {
    dealLayout(allButTheKingOfClubs);
    const auto values = sortedValues();
    generator.script({ScriptedGenerator::largest});
    // Read after the deal and just before the new round, so that the difference holds the draws of
    // nextRound alone.
    const int draws = generator.draws;
    game.nextRound();
    // One draw for the count and 19999 exchanges, not 20000; every partner is the pool's last entry, never a
    // 6th.
    EXPECT_EQ(generator.draws - draws, 1 + 19999);
    EXPECT_EQ(sortedValues(), values);
}

} // namespace
} // namespace dunko
