/*
 * Drives the game's window and checks how the stored file, the result list, the name box and the
 * message in Label5 follow each other. Tests put toppfil.txt in place before open(), since opening
 * loads it, and then click lines, record a game or press Command6 with a prepared dialog answer. A
 * recorded game is appended to the file and selected at its place in the list; Command6 loads the
 * list again whichever answer is given.
 */
#include "support/layoutcheck.h"
#include "support/tablewindow.h"

#include <QDir>

namespace dunko {
namespace {

using testing::WorkFolder;

const QByteArray seed("3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko\r\n");
// Stored out of order, with a name that has trailing blanks, one with leading blanks and one that
// fills all 30 characters.
const QByteArray threeResults("2\r\n10 \r\n04:00 \r\n2026-01-03\r\nBo Ek   \r\n"
                              "1\r\n00 \r\n02:00 \r\n2026-01-02\r\n  Lo\r\n"
                              "3\r\n20 \r\n01:00 \r\n2026-01-01\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ1234\r\n");

// Fills the name to its 30 columns, as the list shows it; the date's separating blank has to come
// with the fields.
QString line(const char* fields, const char* name) {
    return QString::fromUtf8(fields) + QString::fromUtf8(name).leftJustified(30);
}

class ResultListTest : public testing::TableWindow {
protected:
    QStringList lines() const {
        QStringList all;
        for (int i = 0; i < lineCount(); ++i) {
            all << testing::lineText(*list(), i);
        }
        return all;
    }
    void clickLine(int index) {
        // Mouse events go to the viewport, the child widget that shows the lines, and not to the
        // list around it.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, testing::middleOfLine(*list(), index));
    }
    // Plays into the third round, with redeals that leave every card where it was, and asks for a new game,
    // which records it.
    void recordThirdRound() {
        // The script is built from the cards as they lie now, so the layout is read first, and the
        // script must be in place before the clicks that use it. Giving the same cards as both
        // arguments keeps the table as it is.
        const TableCards table = layout();
        generator.script(
            testing::shuffleScript({table.begin() + 1, table.end()}, {table.begin() + 1, table.end()}));
        clickButton("Command1");
        clickButton("Command1");
        clickButton("Command2");
    }
};

TEST_F(ResultListTest, ShowsTheStoredResultsByRoundCardsLeftAndTime) {
    WorkFolder::write(threeResults);
    open();
    // Rounds 2, 1, 3 in the file become 1, 2, 3 in the list. The digits stand at fixed columns, so
    // the order can be read off the lines from left to right.
    EXPECT_EQ(lines(),
              QStringList({line("1 00 02:00 2026-01-02 ", "  Lo"), line("2 10 04:00 2026-01-03 ", "Bo Ek"),
                           line("3 20 01:00 2026-01-01 ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234")}));
    // Opening puts the first line's name into the box, with its leading blanks.
    EXPECT_EQ(nameBox()->text(), "  Lo");
}

TEST_F(ResultListTest, AClickOnALinePutsItsNameWithoutTrailingBlanksIntoTheNameBox) {
    // The seed has 48 cards left and the other third-round result 20, so the seed comes last, at
    // index 3.
    WorkFolder::write(threeResults + seed);
    open();
    clickLine(1);
    EXPECT_EQ(nameBox()->text(), "Bo Ek");
    clickLine(2);
    EXPECT_EQ(nameBox()->text(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    clickLine(3);
    EXPECT_EQ(nameBox()->text(), "Dunko");
    // The already selected line, after the box was emptied, fills it again.
    QTest::mouseClick(nameBox(), Qt::LeftButton);
    EXPECT_EQ(nameBox()->text(), "");
    // The selection does not change with this click, so filling the box cannot depend on a change
    // of selection alone.
    clickLine(3);
    EXPECT_EQ(nameBox()->text(), "Dunko");
}

TEST_F(ResultListTest, TheListsKeysMoveTheSelectionAndTheName) {
    WorkFolder::write(threeResults);
    open();
    list()->setFocus();
    // The name has to follow the selection by keyboard too, without any click.
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->selectedIndex(), 1);
    EXPECT_EQ(nameBox()->text(), "Bo Ek");
}

TEST_F(ResultListTest, AClickIntoTheNameBoxEmptiesItAndAnEmptyNameIsStoredAsBlanks) {
    open();
    QTest::mouseClick(nameBox(), Qt::LeftButton);
    EXPECT_EQ(nameBox()->text(), "");
    // A second click on the empty box must leave it empty and not bring a name back.
    QTest::mouseClick(nameBox(), Qt::LeftButton);
    EXPECT_EQ(nameBox()->text(), "");
    recordThirdRound();
    EXPECT_TRUE(WorkFolder::read().endsWith("\r\n" + QByteArray(30, ' ') + "\r\n"));
    // 31 blanks: the 30 of the name and the one that separates it from the date.
    EXPECT_TRUE(selectedLine().endsWith(QString(31, QLatin1Char(' '))));
    EXPECT_EQ(nameBox()->text(), "");
}

TEST_F(ResultListTest, ARecordedGameTakesItsPlaceAndTheFirstOfEqualLines) {
    // The game to be recorded: round 3, 48 cards left, 00:00.
    WorkFolder::write("3\r\n48 \r\n00:00 \r\n2026-12-26\r\nDunko\r\n"
                      "3\r\n48 \r\n00:00 \r\n2026-12-26\r\nDUNKO\r\n" +
                      threeResults);
    open();
    nameBox()->setText("Dunko");
    recordThirdRound();
    const QString recorded = line("3 48 00:00 2026-12-26 ", "Dunko");
    ASSERT_EQ(lines().count(recorded), 2);
    // DUNKO sorts before Dunko; the first of the two equal lines is the place.
    EXPECT_EQ(lines().indexOf(recorded), 4);
    EXPECT_EQ(list()->selectedIndex(), 4);
    EXPECT_EQ(text("Label5"), "Du kom in på plats nr: 5");
    EXPECT_EQ(nameBox()->text(), "Dunko");
}

TEST_F(ResultListTest, TheBestResultTakesPlaceOne) {
    open();
    // The two trailing blanks merge with the filling of the stored field, so the box shows the
    // name without them afterwards.
    nameBox()->setText("Vinnare  ");
    // Moved between opening and recording: the stored 00:30 is the time from the game's start to
    // this reading. It beats the seed's 59:59 at the same round and cards left.
    clock.now = {21, 0};
    recordThirdRound();
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(text("Label5"), "Du kom in på plats nr: 1");
    EXPECT_EQ(list()->selectedIndex(), 0);
    EXPECT_EQ(nameBox()->text(), "Vinnare");
    EXPECT_TRUE(
        WorkFolder::read().endsWith("00:30 \r\n2026-12-26\r\nVinnare" + QByteArray(23, ' ') + "\r\n"));
}

TEST_F(ResultListTest, ClearingAfterYesLeavesTheSeedAlone) {
    WorkFolder::write(threeResults);
    open();
    nameBox()->setText("Kim");
    // Set by hand so that there is a message for the clearing to remove.
    find<QLabel>("Label5")->setText("Du kom in på plats nr: 2");
    dialogs.answers = {true};
    clickButton("Command6");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Vill du verkligen rensa topplistan?");
    EXPECT_EQ(dialogs.shown[0].title, "Dunkospelet");
    EXPECT_EQ(WorkFolder::read(), seed);
    EXPECT_EQ(lines(), QStringList({line("3 48 59:59 2026-12-26 ", "Dunko")}));
    EXPECT_EQ(list()->selectedIndex(), -1);
    EXPECT_EQ(text("Label5"), "");
    // Clearing does not touch the name box, although the list now holds Dunko.
    EXPECT_EQ(nameBox()->text(), "Kim");
}

TEST_F(ResultListTest, EitherAnswerWithTheFileGoneBeginsItWithTheSeed) {
    open();
    // After Yes there is nothing to delete and after No nothing is deleted, but both load the list
    // again, and loading seeds a file that is not there.
    for (const bool yes : {true, false}) {
        ASSERT_TRUE(QFile::remove("toppfil.txt"));
        dialogs.answers = {yes};
        clickButton("Command6");
        EXPECT_EQ(WorkFolder::read(), seed) << (yes ? "Yes" : "No");
        EXPECT_EQ(lineCount(), 1) << (yes ? "Yes" : "No");
    }
}

TEST_F(ResultListTest, NoKeepsTheFileAndReloadsTheListWithoutSelection) {
    WorkFolder::write(threeResults);
    open();
    const QStringList before = lines();
    find<QLabel>("Label5")->setText("Du kom in på plats nr: 2");
    dialogs.answers = {false};
    clickButton("Command6");
    EXPECT_EQ(WorkFolder::read(), threeResults);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(list()->selectedIndex(), -1);
    // After No the message stays, unlike after Yes.
    EXPECT_EQ(text("Label5"), "Du kom in på plats nr: 2");
    EXPECT_EQ(nameBox()->text(), "  Lo");
}

TEST_F(ResultListTest, AListThatIsLoadedAgainShowsItsFirstLine) {
    // Sixty lines, so selecting index 59 scrolls the first one out of view.
    WorkFolder::write(threeResults.repeated(20));
    open();
    list()->select(59);
    ASSERT_NE(list()->indexAt({5, 5}).row(), 0);
    clickButton("Command6");
    EXPECT_EQ(list()->indexAt({5, 5}).row(), 0);
}

TEST_F(ResultListTest, AResultThatCannotBeStoredStaysInTheListAndSaysWhy) {
    open();
    ASSERT_TRUE(QFile::remove("toppfil.txt"));
    // A folder under the file's name makes the append fail after the list was loaded from a proper
    // file.
    ASSERT_TRUE(QDir().mkdir("toppfil.txt"));
    ::testing::internal::CaptureStderr();
    recordThirdRound();
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The seed and the new result: the game stays listed even though it was not stored.
    EXPECT_EQ(lineCount(), 2);
    EXPECT_EQ(text("Label5"), "Resultatet kunde inte sparas");
    testing::expectTextFits(*find<QLabel>("Label5"));
    // The failure is told in the label and on stderr, where the file is named, and not in a
    // dialog.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_NE(said.find("toppfil.txt"), std::string::npos) << said;
    EXPECT_TRUE(QFileInfo("toppfil.txt").isDir());
}

TEST_F(ResultListTest, AFileThatCannotBeDeletedStays) {
    // In place before the window opens, so the first load fails as well and the list starts empty.
    ASSERT_TRUE(QDir().mkdir("toppfil.txt"));
    open();
    dialogs.answers = {true};
    ::testing::internal::CaptureStderr();
    clickButton("Command6");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(QFileInfo("toppfil.txt").isDir());
    // Neither the delete nor the load after it succeeds, so not even the seed is listed.
    EXPECT_EQ(lineCount(), 0);
    EXPECT_NE(said.find("toppfil.txt"), std::string::npos) << said;
}

} // namespace
} // namespace dunko
