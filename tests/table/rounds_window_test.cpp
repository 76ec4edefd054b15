/*
 * Checks through the window's buttons and labels what a new round does to the table. Command1
 * starts the round, Label2 shows its number, Label7 the cards left, and Command4 is the undo. The
 * tests open the window on a known layout, script the generator where the result matters, click,
 * and compare what is shown with the layout behind it.
 */
#include "support/tablewindow.h"

#include <algorithm>
#include <ranges>

namespace dunko {
namespace {

using testing::allButTheKingOfClubs;
using testing::kingsBeforeGaps;
using testing::shuffleScript;
using testing::swapped;
using testing::WorkFolder;

using Rounds = testing::TableWindow;

std::vector<CardValue> sortedValues(const TableCards& table) {
    std::vector<CardValue> values(table.begin(), table.end());
    std::sort(values.begin(), values.end());
    return values;
}

TEST_F(Rounds, NextRaisesTheRoundTwiceAndThenHidesItself) {
    open();
    const auto values = sortedValues(layout());
    // Scripted after open, whose own deal has already drawn from the generator.
    generator.script({0.3f, 0.7f, 0.1f});
    clickButton("Command1");
    EXPECT_EQ(text("Label2"), "Omgång:  2");
    EXPECT_TRUE(shown("Command1"));
    clickButton("Command1");
    EXPECT_EQ(text("Label2"), "Omgång:  3");
    EXPECT_FALSE(shown("Command1"));
    EXPECT_NE(layout(), kingsBeforeGaps);
    EXPECT_EQ(sortedValues(layout()), values);
    EXPECT_EQ(std::ranges::count(layout() | std::views::drop(1), noCard), 4);
    // The one seeding is that of the first deal; neither of the two new rounds adds another.
    EXPECT_EQ(generator.seedings, 1);
    EXPECT_EQ(text("Label7"), QString::number(cardsLeft(evaluateRows(layout()))));
}

TEST_F(Rounds, UndoIsHiddenAfterARedealEvenRightAfterAMove) {
    openWithLayout(swapped(kingsBeforeGaps, {{11, 3}}));
    // The 6 of spades moves from 4 to the gap at 12, right of the 5, which arms the undo.
    clickPosition(4);
    ASSERT_TRUE(shown("Command4"));
    clickButton("Command1");
    // The positions remembered for the undo belong to the layout before the new round, so taking
    // the move back would now shift other cards.
    EXPECT_FALSE(shown("Command4"));
}

TEST_F(Rounds, CardsInSequenceKeepTheirPlacesAndPictures) {
    // The 2 and 3 of hearts open row 1.
    openWithLayout(swapped(kingsBeforeGaps, {{1, 38}, {2, 39}}));
    const QPixmap* two = position(1)->picture();
    generator.script({0.5f, 0.25f, 0.75f});
    clickButton("Command1");
    EXPECT_EQ(layout()[1], 2);
    EXPECT_EQ(layout()[2], 3);
    // Comparing the pointers shows that the place keeps the very same picture object, not just an
    // equal one.
    EXPECT_EQ(position(1)->picture(), two);
}

TEST_F(Rounds, ARedealThatCompletesTheGameIsAnnouncedRecordedAndDealtAnew) {
    openWithLayout(allButTheKingOfClubs);
    // The pool holds the 13th positions of rows 1 to 3 and the 12th and 13th of row 4; the king goes to the
    // 12th.
    generator.script(shuffleScript({52, 0, 0, 0, 0}, {0, 0, 0, 52, 0}));
    clickButton("Command1");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Bra gjort! Patiensen avklarad!");
    // The record holds round, cards left, time, date and padded name. The round is still the 2 in
    // which the game was completed, though the label is back at 1 after the new deal, and the time
    // is 00:00 because the fake clock stands still.
    EXPECT_TRUE(WorkFolder::read().endsWith(
        "2\r\n00 \r\n00:00 \r\n2026-12-26\r\nDunko                         \r\n"));
    EXPECT_EQ(text("Label2"), "Omgång:  1");
    EXPECT_TRUE(shown("Command1"));
    EXPECT_EQ(generator.seedings, 2);
}

} // namespace
} // namespace dunko
