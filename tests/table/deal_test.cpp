/*
 * Checks the deal with three kinds of generator: a constant one against known layouts, the
 * system's against the rules a layout must keep, and one scripted to lay out a chosen table. Every
 * test builds a Game on a generator and a fake clock, calls deal and then reads the state. Where
 * the count of cards left is checked, a click on position 0, which moves nothing, comes before it
 * is read.
 */
#include "support/casename.h"
#include "support/dealscript.h"
#include "support/fakeclock.h"
#include "support/scriptedgenerator.h"
#include "table/game.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace dunko {
namespace {

using testing::FakeClock;
using testing::ScriptedGenerator;
using testing::tableOf;

// Position 0 is no place on the table and stays empty. The 52 places from 1 on hold 48 cards and 4
// gaps, so the values of rank 1 must not occur at all and the others exactly once.
void expectValidLayout(const TableCards& table) {
    EXPECT_EQ(table[0], noCard);
    EXPECT_EQ(std::count(table.begin() + 1, table.end(), noCard), 4);
    for (int value = 1; value <= cardCount; ++value) {
        const auto expected = rankOf(static_cast<CardValue>(value)) == 1 ? 0 : 1;
        EXPECT_EQ(std::count(table.begin() + 1, table.end(), value), expected) << "card value " << value;
    }
}

// The single draw answers every request, so the whole shuffle follows from it and the layout can
// be written down.
struct FixedDeal {
    const char* name;
    float draw;
    int exchanges;
    TableCards layout;
};

class DealWithFixedGenerator : public ::testing::TestWithParam<FixedDeal> {};

TEST_P(DealWithFixedGenerator, LaysOutTheKnownLayout) {
    ScriptedGenerator generator({GetParam().draw});
    FakeClock clock;
    Game game(generator, clock);
    game.deal();
    EXPECT_EQ(game.state().TableCard, GetParam().layout);
    // One draw settles the number of exchanges and each exchange takes one more: a constant 0.0
    // gives 10000 exchanges and so 10001 draws.
    EXPECT_EQ(generator.draws, 1 + GetParam().exchanges);
    // Neither layout opens a row with a 2, so the four rows stand at progress 1 and 52 - 4 = 48
    // cards are left.
    game.click(0);
    EXPECT_EQ(game.cardsLeft(), 48);
}

INSTANTIATE_TEST_SUITE_P(
    Deal, DealWithFixedGenerator,
    ::testing::Values(FixedDeal{"AlwaysZero", 0.0f, 10000,
                                tableOf({{{32, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 28},
                                          {29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 0, 41, 42},
                                          {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 0, 2, 3},
                                          {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 15, 16}}})},
                      FixedDeal{"AlwaysLargest", ScriptedGenerator::largest, 10999,
                                tableOf({{{49, 50, 51, 52, 0, 2, 3, 4, 5, 6, 7, 8, 9},
                                          {10, 11, 12, 13, 0, 15, 16, 17, 18, 19, 20, 21, 22},
                                          {23, 25, 26, 0, 28, 29, 30, 31, 32, 33, 34, 35, 36},
                                          {37, 38, 39, 0, 41, 42, 43, 44, 45, 46, 47, 48, 24}}})}),
    testing::CaseName{});

TEST(Deal, KeepsTheInvariantsWhateverTheGenerator) {
    SystemGenerator generator;
    FakeClock clock;
    Game game(generator, clock);
    // The deals share one Game, so a value left over from the deal before, such as a round not set
    // back to 1, would show here.
    for (int deal = 0; deal < 50; ++deal) {
        game.deal();
        expectValidLayout(game.state().TableCard);
        EXPECT_EQ(game.state().Round, 1);
    }
}

TEST(Deal, SeedsOnceAndStartsTheClockAndRoundOne) {
    ScriptedGenerator generator;
    FakeClock clock;
    clock.now = {7, 42};
    Game game(generator, clock);
    game.deal();
    EXPECT_EQ(generator.seedings, 1);
    EXPECT_EQ(game.state().StartMinute, 7);
    EXPECT_EQ(game.state().StartSecond, 42);
    EXPECT_EQ(game.state().Round, 1);
    EXPECT_EQ(game.state().RowProgress, (RowValues{0, 1, 1, 1, 1}));
}

// Seeding from a clock that counts whole seconds would give both deals the same sequence, and so
// the same layout.
TEST(Deal, TwoDealsOfTheSystemGeneratorWithinOneSecondDiffer) {
    SystemGenerator generator;
    FakeClock clock;
    Game game(generator, clock);
    game.deal();
    const TableCards first = game.state().TableCard;
    game.deal();
    EXPECT_NE(game.state().TableCard, first);
}

TEST(Deal, ALoneTwoAtARowStartLeavesFortySeven) {
    const TableCards table = tableOf({{{2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15},
                                       {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 28},
                                       {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 0, 41},
                                       {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 0, 3}}});
    ScriptedGenerator generator(testing::dealScript(table));
    FakeClock clock;
    Game game(generator, clock);
    game.deal();
    ASSERT_EQ(game.state().TableCard, table);
    game.click(0);
    // The 2 brings row 1 to progress 2 and the other rows stay at 1: 52 - (2 + 1 + 1 + 1) = 47.
    EXPECT_EQ(game.cardsLeft(), 47);
}

} // namespace
} // namespace dunko
