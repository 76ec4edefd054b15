/*
 * Tests SortedListBox, a list view of sorted lines whose click signal runs when a line is chosen
 * by select, the mouse or the Down key. The fixture's five letters stand sorted as a to e in rows
 * 0 to 4, and clicks collects the selected row at each signal, so a test can tell how often it ran
 * and for which line. Adding or clearing lines may move or drop the selection, but must not run
 * the signal.
 */
#include "platform/sortedlistbox.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dunko {
namespace {

// A shown box with five lines; every click() records the line that was selected when it ran.
class SortedListBoxClick : public testing::Test {
protected:
    void SetUp() override {
        for (const char* line : {"d", "b", "e", "a", "c"}) {
            box.addLine(line);
        }
        // The rows need a laid-out box with room for all five, since clickRow takes its mouse
        // position from their rectangles.
        box.resize(200, 300);
        box.show();
        QObject::connect(&box, &SortedListBox::click, [this] { clicks.push_back(box.selectedIndex()); });
    }

    void clickRow(int row) {
        const QRect rect = box.visualRect(box.model()->index(row, 0));
        ASSERT_TRUE(box.viewport()->rect().contains(rect.center())) << "row " << row << " is not in view";
        // visualRect gives viewport coordinates, and the view handles mouse presses there, so the
        // click goes to the viewport and not to the box around it.
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, rect.center());
    }

    SortedListBox box;
    std::vector<int> clicks;
};

TEST_F(SortedListBoxClick, SelectRunsClickEachTimeAlsoOnTheSelectedLine) {
    box.select(2);
    box.select(2);
    box.select(0);
    EXPECT_EQ(clicks, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(box.selectedIndex(), 0);
}

TEST_F(SortedListBoxClick, SelectOutsideTheListLeavesNoLineSelectedAndRunsNothing) {
    box.select(1);
    // The neighbours on either side of the valid rows 0 to 4.
    for (const int outside : {-1, 5}) {
        box.select(outside);
        EXPECT_EQ(box.selectedIndex(), -1) << "index " << outside;
    }
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST_F(SortedListBoxClick, AMouseClickRunsClickOnceAlsoOnTheSelectedLine) {
    clickRow(3);
    clickRow(3);
    clickRow(1);
    EXPECT_EQ(clicks, (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(box.selectedIndex(), 1);
}

TEST_F(SortedListBoxClick, AMouseClickBelowTheLastLineRunsNothing) {
    box.select(4);
    const QRect last = box.visualRect(box.model()->index(4, 0));
    // Three row heights below the centre of the last row there is no row left, so the click lands
    // on empty space.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 3 * last.height()));
    EXPECT_EQ(clicks, (std::vector<int>{4}));
}

TEST_F(SortedListBoxClick, TheDownKeyRunsClickForTheLineItMovesTo) {
    box.select(3);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.selectedIndex(), 4);
    // At the last line the key moves nothing, so no line becomes selected.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(clicks, (std::vector<int>{3, 4}));
}

TEST_F(SortedListBoxClick, ClearAndAddLinesLeaveNoLineSelectedAndRunNothing) {
    box.select(2);
    // Unlike addLine, which keeps the selection on its line, addLines drops it, even though f goes
    // in below the selected line.
    box.addLines([](const SortedLines::LineSink& sink) { sink("f"); });
    EXPECT_EQ(box.selectedIndex(), -1);
    EXPECT_EQ(box.count(), 6);

    box.select(2);
    box.clear();
    EXPECT_EQ(box.selectedIndex(), -1);
    EXPECT_EQ(box.count(), 0);
    // Both entries come from the two select calls; addLines and clear added none.
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));
}

TEST_F(SortedListBoxClick, TheSelectionStaysOnItsLineWhenALineGoesInAboveOrBelowIt) {
    box.select(1);
    ASSERT_EQ(box.ansiLine(1), "b");
    // Capitals sort before small letters, so B goes in at 0 and pushes the selected b from row 1
    // to 2. The box then holds six lines, so z goes in at 6, below the selection, which stays put.
    EXPECT_EQ(box.addLine("B"), 0);
    EXPECT_EQ(box.selectedIndex(), 2);
    EXPECT_EQ(box.addLine("z"), 6);
    EXPECT_EQ(box.selectedIndex(), 2);
    EXPECT_EQ(box.ansiLine(box.selectedIndex()), "b");
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST(SortedListBoxLines, AddsInCodePointOrderAndShowsTheLinesAsUnicode) {
    SortedListBox box;
    EXPECT_EQ(box.addLine("\x80 10"), 0);
    // Byte 0x80 is smaller than 0xe5 but stands for the euro sign, U+20AC, which sorts after
    // U+00E5, so the new line goes in above it.
    EXPECT_EQ(box.addLine("\xe5sa"), 0);
    EXPECT_EQ(box.addLine("\xe5sa"), 1);
    EXPECT_EQ(box.addLine("Zorn"), 0);
    EXPECT_EQ(box.lineText(1), QString::fromUtf8("\u00e5sa"));
    EXPECT_EQ(box.lineText(3), QString::fromUtf8("\u20ac 10"));
    // The view draws what the model returns, so the model must give the same text as lineText.
    EXPECT_EQ(box.model()->data(box.model()->index(3, 0)).toString(), box.lineText(3));
    EXPECT_EQ(box.firstIndexOf("\xe5sa"), 1);
    EXPECT_EQ(box.firstIndexOf("\xc5sa"), std::nullopt);
}

} // namespace
} // namespace dunko
