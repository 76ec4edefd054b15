/*
 * Checks undo, new game and quit through the window, and what the last two leave in the result
 * file. A game is recorded when it is left in round 3 and leaves no trace when it is left
 * unfinished in an earlier round. The tests compare the file with its content at the start, so a
 * record too many shows as well as a missing one. The last test runs a process of its own.
 */
#include "support/tablewindow.h"

#include <QProcess>

namespace dunko {
namespace {

using testing::kingsBeforeGaps;
using testing::swapped;
using testing::WorkFolder;

using Buttons = testing::TableWindow;

// The one record in the file before a game is stored: five lines, each ended by CR LF.
const QByteArray seed("3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko\r\n");

TEST_F(Buttons, UndoPutsTheCardItsPictureAndTheCountBack) {
    // The 2 of hearts at 38 moves to the free row start 1.
    const TableCards dealt = swapped(kingsBeforeGaps, {{1, 12}});
    openWithLayout(dealt);
    const QPixmap* two = position(38)->picture();
    clickPosition(38);
    // The 2 at the row start raises row 1 from progress 1 to 2, so 48 becomes 47.
    ASSERT_EQ(text("Label7"), "47");
    // Things that are no change of the layout leave the undo armed.
    clickPosition(24);
    QTest::mouseClick(nameBox(), Qt::LeftButton);
    list()->select(0);
    ASSERT_TRUE(shown("Command4"));
    clickButton("Command4");
    EXPECT_EQ(layout(), dealt);
    EXPECT_EQ(position(38)->picture(), two);
    EXPECT_EQ(position(1)->picture(), nullptr);
    EXPECT_FALSE(shown("Command4"));
    EXPECT_EQ(text("Label7"), "48");
    EXPECT_EQ(text("Label2"), "Omgång:  1");
}

TEST_F(Buttons, NewGameInRoundsOneAndTwoRecordsNothingAndEmptiesThePlace) {
    open();
    for (int round = 1; round <= 2; ++round) {
        // Runs round - 1 times: not at all for round 1, once for round 2.
        for (int next = 1; next < round; ++next) {
            clickButton("Command1");
        }
        // Puts a text there by hand, since without a record the label might be empty anyway and
        // the check below would prove nothing.
        find<QLabel>("Label5")->setText("Du kom in på plats nr: 7");
        clickButton("Command2");
        EXPECT_EQ(text("Label5"), "") << "round " << round;
        EXPECT_EQ(WorkFolder::read(), seed) << "round " << round;
        EXPECT_EQ(lineCount(), 1) << "round " << round;
        EXPECT_EQ(text("Label2"), "Omgång:  1");
    }
    // One seeding for open and one for each of the two new games.
    EXPECT_EQ(generator.seedings, 3);
}

TEST_F(Buttons, NewGameInRoundThreeRecordsTheGameThenDeals) {
    open();
    nameBox()->setText("Åsa");
    clickButton("Command1");
    clickButton("Command1");
    // Must be read before the click on Command2, which replaces the layout with a new deal.
    const int cards = cardsLeft(evaluateRows(layout()));
    // Minute 22, second 5: 22:05 less 20:30 is the 01:35 of the record.
    clock.now = {22, 5}; // dealt at 20:30
    clickButton("Command2");
    // The name is stored in Windows-1252, where Å is the single byte c5. The escape ends there
    // because the s after it is no hex digit.
    const QByteArray record = "3\r\n" + QByteArray::number(cards).rightJustified(2, '0') +
                              " \r\n01:35 \r\n2026-12-26\r\n\xc5sa                           \r\n";
    EXPECT_EQ(WorkFolder::read(), seed + record);
    EXPECT_EQ(lineCount(), 2);
    EXPECT_EQ(selectedLine().right(30).trimmed(), "Åsa");
    EXPECT_EQ(nameBox()->text(), "Åsa");
    EXPECT_TRUE(text("Label5").startsWith("Du kom in på plats nr: "));
    EXPECT_EQ(text("Label2"), "Omgång:  1");
    EXPECT_TRUE(shown("Command1"));
}

TEST_F(Buttons, QuitInRoundOneWritesNothing) {
    open();
    clickButton("Command3");
    EXPECT_EQ(WorkFolder::read(), seed);
    EXPECT_FALSE(bordet->isVisible());
}

TEST_F(Buttons, QuitInRoundThreeStoresTheGameOnceWhateverClicksStillWait) {
    open();
    clickButton("Command1");
    clickButton("Command1");
    clickButton("Command3");
    // Clicks that reach the window after the quit must neither store the game again nor deal a new
    // one.
    for (const char* waiting : {"Command3", "Command2", "Command6"}) {
        clickButton(waiting);
    }
    bordet->close();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(WorkFolder::read().startsWith(seed + "3\r\n"));
    // Five line ends of the first record and five of the new one; a second store would make it 15.
    EXPECT_EQ(WorkFolder::read().count("\r\n"), 10);
}

// The end of a process can only be seen from outside it, so the probe runs as a child in the
// test's folder and must finish by itself within 30 seconds.
TEST(Quit, EndsTheProcessWithTheRecordOnDisk) {
    const WorkFolder folder;
    QProcess game;
    game.setWorkingDirectory(folder.path());
    game.start(QStringLiteral(AVSLUTA_PROBE), {});
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    const QByteArray stored = WorkFolder::read();
    EXPECT_TRUE(stored.startsWith(seed + "3\r\n")) << stored.constData();
    EXPECT_EQ(stored.count("\r\n"), 10);
    EXPECT_FALSE(QFile::exists(folder.path() + "/after-quit"));
}

} // namespace
} // namespace dunko
