/*
 * Checks the table window as a player meets it: places, texts, focus, clicks on cards, and what
 * lands in the result file. Each test opens its own window in a fresh working folder, so without a
 * prepared file it begins as a first start. The default script draws 0 throughout and deals
 * kingsBeforeGaps with 48 cards left; tests that need another layout or file prepare it before
 * opening. Message boxes are answered by FakeDialogs, whose whileShown hook lets a test act in the
 * middle of a move or a deal.
 */
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/tablewindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QScreen>
#include <QTimer>

namespace dunko {
namespace {

using testing::allButTheKingOfClubs;
using testing::kingsBeforeGaps;
using testing::swapped;
using testing::WorkFolder;

using TableWindow = testing::TableWindow;

struct Placed {
    // Serves both as the control's object name and, through CaseName, as the name of the test
    // case, so it has to be unique and made of characters gtest accepts there.
    const char* name;
    QRect pixels;
};

class TableWindowPlaces : public TableWindow, public ::testing::WithParamInterface<Placed> {};

TEST_P(TableWindowPlaces, StandAtTheirPlaceInPixels) {
    open();
    EXPECT_EQ(find<QWidget>(GetParam().name)->geometry(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TableWindowPlaces,
    ::testing::Values(Placed{"Label2", {144, 264, 65, 17}}, Placed{"Label1", {8, 272, 89, 49}},
                      Placed{"Label6", {552, 272, 73, 17}}, Placed{"Command1", {144, 280, 65, 33}},
                      Placed{"Command5", {464, 280, 65, 33}}, Placed{"Label7", {552, 296, 73, 57}},
                      Placed{"Label3", {144, 320, 385, 17}}, Placed{"List1", {144, 336, 385, 102}},
                      Placed{"Label4", {8, 352, 129, 41}}, Placed{"Label5", {544, 368, 81, 25}},
                      Placed{"Text1", {8, 400, 129, 19}}, Placed{"Command6", {536, 408, 89, 33}}),
    testing::CaseName{});

// Columns are 48 pixels apart and rows 64: position 13 stands at 8 + 12 * 48 = 584, and position
// 40, the first of row 4, at 8 + 3 * 64 = 200. The four corners thus fix the grid.
TEST_F(TableWindow, TablePositionsStandOnTheirGrid) {
    open();
    EXPECT_EQ(position(1)->geometry(), QRect(8, 8, 41, 57));
    EXPECT_EQ(position(13)->geometry(), QRect(584, 8, 41, 57));
    EXPECT_EQ(position(40)->geometry(), QRect(8, 200, 41, 57));
    EXPECT_EQ(position(52)->geometry(), QRect(584, 200, 41, 57));
}

TEST_F(TableWindow, IsAFixedCentredWindowWithoutCloseBox) {
    open();
    EXPECT_EQ(bordet->windowTitle(), "Dunkospelet");
    EXPECT_EQ(bordet->size(), QSize(632, 456));
    EXPECT_EQ(bordet->geometry().center(), bordet->screen()->geometry().center());
    EXPECT_EQ(bordet->minimumSize(), bordet->maximumSize());
    const Qt::WindowFlags flags = bordet->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(bordet->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(find<QLabel>("Label6")->palette().color(QPalette::Window), QColor(0, 128, 0));
}

TEST_F(TableWindow, ShowsItsTextsAndTheFirstDeal) {
    open();
    EXPECT_EQ(find<QPushButton>("Command1")->text(), "Nästa");
    EXPECT_EQ(find<QPushButton>("Command2")->text(), "Ny patiens");
    EXPECT_EQ(find<QPushButton>("Command3")->text(), "Avsluta");
    EXPECT_EQ(find<QPushButton>("Command4")->text(), "Ångra drag");
    EXPECT_EQ(find<QPushButton>("Command5")->text(), "Hjälp");
    EXPECT_EQ(find<QPushButton>("Command6")->text(), "Rensa topplistan");
    EXPECT_EQ(text("Label6"), "Kort kvar:");
    EXPECT_EQ(text("Label3"), "Reslutatlistan visas som Omgång, Kort kvar, Tid för spelet, Datum och Namn");
    EXPECT_EQ(text("Label4"), "Vem spelar nu? Skriv in ditt namn eller klicka på resultatlistan");
    EXPECT_EQ(text("Label2"), "Omgång:  1");
    // Four gaps leave 48 cards on the 52 positions, and no row of this deal starts with a 2, so
    // none of them is in place yet.
    EXPECT_EQ(text("Label7"), "48");
    EXPECT_EQ(text("Label5"), "");
    EXPECT_FALSE(text("Label1").isEmpty());
}

TEST_F(TableWindow, NoTextIsCutAndNoControlCovered) {
    open();
    // The layout check skips hidden controls, and the deal leaves this button hidden and Label5
    // empty. Both are filled in first, the label with a place number of seven digits, so that
    // their room is really tested.
    find<QWidget>("Command4")->show();
    find<QLabel>("Label5")->setText("Du kom in på plats nr: 1000000");
    testing::expectNothingCutOrCovered(*bordet);
}

TEST_F(TableWindow, TheDealHidesUndoAndTheBlankImage) {
    open();
    EXPECT_TRUE(shown("Command1"));
    EXPECT_FALSE(shown("Command4"));
    EXPECT_TRUE(position(0)->isHidden());
    for (int p = 1; p <= 52; ++p) {
        EXPECT_TRUE(position(p)->isVisible()) << "position " << p;
    }
}

TEST_F(TableWindow, TheResultListAndTheCountHaveFontsOfTheirOwn) {
    open();
    // QFontInfo tells about the font that was actually found on the system, not the one asked for.
    EXPECT_TRUE(QFontInfo(find<QWidget>("List1")->font()).fixedPitch());
    EXPECT_FALSE(QFontInfo(find<QWidget>("Label4")->font()).fixedPitch());
    EXPECT_EQ(find<QWidget>("Label7")->font().pointSize(), 24);
    EXPECT_EQ(find<QWidget>("Label7")->font().weight(), QFont::Normal);
}

TEST_F(TableWindow, FocusRunsThroughButtonsListAndNameBoxInItsOrder) {
    open();
    EXPECT_EQ(bordet->focusWidget(), find<QWidget>("Command1"));
    QStringList order;
    QWidget* widget = find<QWidget>("Command1");
    // The focus chain is a ring that also holds widgets the Tab key skips, so the walk filters by
    // policy and stops when it is back at the start. Command4 is listed although it is hidden,
    // since hiding does not take a widget out of the chain.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != find<QWidget>("Command1"));
    EXPECT_EQ(order, QStringList({"Command1", "Command2", "Command3", "Command4", "List1", "Text1",
                                  "Command5", "Command6"}));
}

// Qt's menus, of the name box and of the list's scroll bars, are in English.
TEST_F(TableWindow, NoControlOpensAContextMenu) {
    open();
    for (QWidget* control : bordet->findChildren<QWidget*>()) {
        // Some menus run an event loop of their own, so the look for one has to be an event too.
        QTimer::singleShot(0, [control] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                ADD_FAILURE() << control->metaObject()->className() << " opened a menu";
                // Closing the menu also ends an event loop it may be running, so that sendEvent()
                // returns and the next control gets its turn.
                menu->close();
            }
        });
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {2, 2}, control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &rightClick);
        // Lets the timer fire now if no menu's own loop has run it, while `control` is still the
        // one being looked at.
        QApplication::processEvents();
    }
}

TEST_F(TableWindow, EveryPositionShowsTheStoresOwnPicture) {
    open();
    for (int p = 1; p <= 52; ++p) {
        const CardValue card = kingsBeforeGaps[p];
        // Compares addresses and not pixels: each position has to point into the shared store, and
        // a null picture has to mean a gap.
        EXPECT_EQ(position(p)->picture(), pictures().picture(card)) << "position " << p;
        EXPECT_EQ(position(p)->picture() == nullptr, card == noCard) << "position " << p;
    }
}

TEST_F(TableWindow, AClickOnACardMovesItThroughTheRealWidget) {
    // The 5 of spades at 11 before the gap at 12; the 6 of spades stands at 4.
    openWithLayout(swapped(kingsBeforeGaps, {{11, 3}}));
    // Kept before the click, which empties position 4, to show that the very same picture turns up
    // at 12. The 18 at position 11 calls for 19, the card one higher.
    const QPixmap* six = position(4)->picture();
    clickPosition(4);
    EXPECT_EQ(layout()[12], 19);
    EXPECT_EQ(position(12)->picture(), six);
    EXPECT_EQ(position(4)->picture(), nullptr);
    EXPECT_TRUE(shown("Command4"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TableWindow, AClickThatMovesNothingChangesNothing) {
    open();
    const TableCards before = layout();
    clickPosition(12); // a gap right of a king
    // Card 32 would have to follow 31, but 31 stands at 16 with 33 right after it, so there is no
    // gap to go to.
    clickPosition(1);
    EXPECT_EQ(layout(), before);
    EXPECT_FALSE(shown("Command4"));
    EXPECT_EQ(text("Label7"), "48");
}

TEST_F(TableWindow, TheCompletingMoveIsAnnouncedRecordedAndDealtAnew) {
    openWithLayout(allButTheKingOfClubs);
    QString countWhileShown;
    // Runs inside showMessage(), before the next deal replaces the count. The clock stands still
    // otherwise, so the 00:07 in the file comes from these seven seconds alone.
    dialogs.whileShown = [&] {
        countWhileShown = text("Label7");
        clock.now.second += 7; // the time until the player closes the message counts
    };
    clickPosition(13); // the king of clubs into the gap after its queen
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Bra gjort! Patiensen avklarad!");
    EXPECT_EQ(dialogs.shown[0].title, "Dunkospelet");
    EXPECT_EQ(countWhileShown, "0");
    // The same script deals the same layout again: one card, the king of clubs, left.
    EXPECT_EQ(text("Label7"), "1");
    EXPECT_FALSE(shown("Command4"));
    // Round 1 sorts before the round 3 line that the first start wrote, so the new result takes
    // first place.
    EXPECT_EQ(text("Label5"), "Du kom in på plats nr: 1");
    EXPECT_TRUE(WorkFolder::read().endsWith(
        "1\r\n00 \r\n00:07 \r\n2026-12-26\r\nDunko                         \r\n"));
}

TEST_F(TableWindow, ADealThatIsCompleteIsAnnouncedRecordedAndDealtAgain) {
    const TableCards complete = testing::tableOf({{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0},
                                                   {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0},
                                                   {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 0},
                                                   {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 0}}});
    generator.script(testing::dealScript(complete));
    // Has to be set before open(), as the message already appears there. Going back to draws of 0
    // makes the next deal kingsBeforeGaps; the old script would deal the complete layout again and
    // announce it again.
    dialogs.whileShown = [&] {
        generator.script({0.0f});
    };
    open();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(layout(), kingsBeforeGaps);
    EXPECT_EQ(text("Label7"), "48");
    EXPECT_TRUE(WorkFolder::read().endsWith(
        "1\r\n00 \r\n00:00 \r\n2026-12-26\r\nDunko                         \r\n"));
    // One seeding for each of the two deals.
    EXPECT_EQ(generator.seedings, 2);
}

TEST_F(TableWindow, FirstStartBeginsTheFileWithTheSeedAndSelectsIt) {
    open();
    // The seed line is written without fill, while recorded results carry blanks after their
    // fields, as the tests above expect.
    EXPECT_EQ(WorkFolder::read(), QByteArray("3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko\r\n"));
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(list()->selectedIndex(), 0);
    EXPECT_EQ(nameBox()->text(), "Dunko");
}

TEST_F(TableWindow, AnEmptyFileGivesAnEmptyListAndKeepsTheDefaultName) {
    // An existing file without results is not a first start: no seed line is added, and with no
    // line to select the default name stays.
    WorkFolder::write("");
    open();
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(list()->selectedIndex(), -1);
    EXPECT_EQ(nameBox()->text(), "Dunko");
    EXPECT_EQ(WorkFolder::read(), QByteArray());
}

TEST_F(TableWindow, StartUpPutsTheBestResultsNameIntoTheNameBox) {
    // The file is out of order on purpose. Round 2 beats round 3, both round 2 results have 05
    // cards left, and so 03:10 wins over 04:00. The name keeps its leading blank and loses the
    // trailing one.
    WorkFolder::write("3\r\n40 \r\n10:00 \r\n2026-01-01\r\nSist\r\n"
                      "2\r\n05 \r\n03:10 \r\n2026-01-02\r\n Anna Li \r\n"
                      "2\r\n05 \r\n04:00 \r\n2026-01-03\r\nBo\r\n");
    open();
    EXPECT_EQ(list()->selectedIndex(), 0);
    EXPECT_EQ(nameBox()->text(), " Anna Li");
}

TEST_F(TableWindow, ClosingByTheWindowManagerRecordsAThirdRoundGame) {
    open();
    // Two presses take the game from round 1 to round 3.
    clickButton("Command1");
    clickButton("Command1");
    bordet->close();
    // The final "3" begins the recorded game, right after the five lines of the seed.
    EXPECT_TRUE(WorkFolder::read().startsWith("3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko\r\n3\r\n"));
    EXPECT_FALSE(bordet->isVisible());
}

} // namespace
} // namespace dunko
