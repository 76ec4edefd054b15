/*
 * Tests the help window through the running table: each test opens the table, presses Command5 and
 * looks at the HelpWindow found among the application's top-level widgets. Together they cover
 * what the window shows and where, how it trades places with the table, and what the table still
 * holds afterwards. The window does not exist until Command5 is first pressed, so help() must not
 * be dereferenced before that.
 */
#include "help/helpwindow.h"
#include "support/layoutcheck.h"
#include "support/tablewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>

namespace dunko {
namespace {

using testing::kingsBeforeGaps;
using testing::swapped;
using testing::WorkFolder;

class HelpWindowTest : public testing::TableWindow {
protected:
    // Top-level widgets include hidden ones, so the window is still found after OK has hidden it.
    // The loop runs to the end instead of stopping at the first match, so that a second window is
    // reported.
    HelpWindow* help() const {
        HelpWindow* found = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<HelpWindow*>(window)) {
                EXPECT_EQ(found, nullptr) << "a second help window";
                found = candidate;
            }
        }
        return found;
    }
    QString helpText(const char* label) const { return help()->control<QLabel>(label)->text(); }
    void clickOk() { QTest::mouseClick(help()->control<QPushButton>("Command1"), Qt::LeftButton); }
};

TEST_F(HelpWindowTest, HelpHidesTheTableAndShowsTheRulesAtTheirPlace) {
    open();
    EXPECT_EQ(help(), nullptr);
    clickButton("Command5");
    ASSERT_NE(help(), nullptr);
    EXPECT_FALSE(bordet->isVisible());
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->geometry(), QRect(75, 70, 634, 461));
    EXPECT_EQ(help()->windowTitle(), "Dunkospelet");
    EXPECT_FALSE(help()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(helpText("Label1").startsWith("Hejsan! Denna patiens går ut på att man lägger 4 rader"));
    EXPECT_TRUE(helpText("Label1").endsWith("Du har tre försök på dig. Lycka till!"));
    EXPECT_EQ(helpText("Label2"),
              "En rätt klarad patiens kan se ut så här, alltså en stege i rätt färg från 2 till kung.");
    EXPECT_TRUE(helpText("Label3").endsWith("görs det med knappen 'Rensa topplistan'"));
    EXPECT_TRUE(
        helpText("Label4").startsWith("Alltså, klicka med musen på det kort som kan platsa i luckan."));
    EXPECT_EQ(help()->control<QPushButton>("Command1")->text(), "OK");
    EXPECT_EQ(help()->control<QPushButton>("Command1")->geometry(), QRect(264, 408, 89, 41));
    // The four images named here are the aces, which overlap one another in the fan.
    testing::expectNothingCutOrCovered(*help(), {"Image1(1)", "Image1(14)", "Image1(27)", "Image1(40)"});
}

TEST_F(HelpWindowTest, TheNoteStandsOnTheButtonFaceAndTheRestOnGreen) {
    open();
    clickButton("Command5");
    const QImage window = help()->grab().toImage();
    const QRect note = help()->control<QLabel>("Label3")->geometry();
    // The sample point lies one pixel in from the label's bottom left corner, a spot clear of
    // text, so the colour read is the background.
    EXPECT_EQ(window.pixelColor(note.bottomLeft() + QPoint(1, -1)),
              help()->palette().color(QPalette::Button));
    EXPECT_EQ(window.pixelColor(help()->control<QLabel>("Label4")->geometry().bottomLeft() + QPoint(1, -1)),
              QColor(0, 128, 0));
}

TEST_F(HelpWindowTest, ShowsTheStoresPicturesAsAFinishedLayout) {
    open();
    clickButton("Command5");
    for (int v = 1; v <= 52; ++v) {
        auto* image = help()->findChild<ImageControl*>(QStringLiteral("Image1(%1)").arg(v));
        ASSERT_NE(image, nullptr) << "card " << v;
        EXPECT_EQ(image->picture(), pictures().picture(static_cast<CardValue>(v))) << "card " << v;
        EXPECT_TRUE(image->isVisible());
    }
    const auto place = [&](int v) {
        return help()->findChild<ImageControl*>(QStringLiteral("Image1(%1)").arg(v))->geometry();
    };
    // Values 2 to 13 span a row: 11 steps from x 16 to 544 make 48 pixels each, which leaves 10
    // between cards 38 wide. Value 41 begins the fourth row, three steps of 56 below y 88.
    EXPECT_EQ(place(2), QRect(16, 88, 38, 52));
    EXPECT_EQ(place(13), QRect(544, 88, 38, 52));
    EXPECT_EQ(place(41), QRect(16, 256, 38, 52));
    // Four aces in even steps from x 264 to 312 stand 16 apart and overlap. The first covers x 264
    // to 301, so 300 hits it although two others lie there too; 316 is past its edge and hits the
    // second, and 349 is the last column of the fourth.
    EXPECT_EQ(place(1), QRect(264, 344, 38, 52));
    EXPECT_EQ(place(40), QRect(312, 344, 38, 52));
    // In the fan each ace lies beneath its left neighbour: the ace of hearts is seen whole.
    EXPECT_EQ(help()->childAt(300, 360)->objectName(), "Image1(1)");
    EXPECT_EQ(help()->childAt(316, 360)->objectName(), "Image1(14)");
    EXPECT_EQ(help()->childAt(349, 360)->objectName(), "Image1(40)");
}

TEST_F(HelpWindowTest, OkBringsBackTheSameTableAndHelpShowsTheSameWindowAgain) {
    openWithLayout(swapped(kingsBeforeGaps, {{11, 3}}));
    // The click and the typed name change the table before help opens, so a table built anew on
    // return would be noticed.
    clickPosition(4);
    const TableCards before = layout();
    nameBox()->setText("Kim");
    clickButton("Command5");
    HelpWindow* first = help();
    clickOk();
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(bordet->isVisible());
    EXPECT_EQ(layout(), before);
    EXPECT_TRUE(shown("Command4"));
    EXPECT_EQ(nameBox()->text(), "Kim");
    EXPECT_EQ(list()->selectedIndex(), -1);
    EXPECT_EQ(lineCount(), 1);
    clickButton("Command5");
    // The same pointer shows that OK only hid the window and that the next press reused it.
    EXPECT_EQ(help(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(HelpWindowTest, HelpBeginsARemovedFileAnewWithTheSeed) {
    open();
    // The file goes away while the table is open, which leaves Command5 as the step that writes it
    // again. The seed is one result of five lines, each ended by CR LF, yet lineCount stays 1.
    ASSERT_TRUE(QFile::remove("toppfil.txt"));
    clickButton("Command5");
    EXPECT_EQ(WorkFolder::read(), QByteArray("3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko\r\n"));
    EXPECT_EQ(lineCount(), 1);
}

TEST_F(HelpWindowTest, ClosingTheHelpWindowByTheWindowManagerReturnsToTheTable) {
    open();
    clickButton("Command5");
    // close() sends the widget the same kind of close event as a window manager does, which can
    // arrive even though the title bar offers no close button.
    help()->close();
    EXPECT_FALSE(help()->isVisible());
    EXPECT_TRUE(bordet->isVisible());
}

} // namespace
} // namespace dunko
