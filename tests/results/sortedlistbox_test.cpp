/*
 * Drives a list box with real Qt mouse and key events as well as direct select() calls, and checks
 * which line ends up selected and how often lineClicked() ran. The fixture fills the box before it
 * connects its recorder, so `clicks` holds what the test itself caused. Lines go in mixed up but
 * rows count in sorted order, so a to e stand at rows 0 to 4. The last test needs no clicks and
 * uses a box of its own.
 */
#include "results/sortedlistbox.h"
#include "support/listlines.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dunko {
namespace {

using testing::asLine;
using testing::lineText;

// A shown box with five lines; every lineClicked() records the line that was selected when it ran.
class SortedListBoxClick : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* line : {"d", "b", "e", "a", "c"}) {
            box.lines().add(asLine(line));
        }
        box.resize(200, 300);
        box.show();
        QObject::connect(&box, &SortedListBox::lineClicked,
                         [this] { clicks.push_back(box.selectedIndex()); });
    }

    // visualRect() gives viewport coordinates, so the click has to go to the viewport and not to
    // the box. The assertion ends this helper alone; the calling test runs on.
    void clickRow(int row) {
        const QRect rect = box.visualRect(box.model()->index(row, 0));
        ASSERT_TRUE(box.viewport()->rect().contains(rect.center())) << "row " << row << " is not in view";
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, rect.center());
    }

    SortedListBox box{nullptr};
    // Inside the box of 200 x 300, and below its lines as long as five rows take less than 250
    // pixels.
    const QPoint belowTheLines{50, 250};
    std::vector<int> clicks;
};

TEST_F(SortedListBoxClick, SelectRunsClickEachTimeAlsoOnTheSelectedLine) {
    box.select(2);
    box.select(2);
    box.select(0);
    EXPECT_EQ(clicks, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(box.selectedIndex(), 0);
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
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, belowTheLines);
    EXPECT_EQ(clicks, (std::vector<int>{4}));
    EXPECT_EQ(box.selectedIndex(), 4);
}

TEST_F(SortedListBoxClick, ThePlayerCannotUnselectTheLine) {
    const QPoint onTheLine = testing::middleOfLine(box, 4);
    box.select(4);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ControlModifier, onTheLine);
    EXPECT_EQ(box.selectedIndex(), 4) << "Ctrl+click";

    // Selects afresh, so this check does not depend on how the Ctrl+click ended.
    box.select(4);
    QTest::keyClick(&box, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(box.selectedIndex(), 4) << "Ctrl+Space";

    // The sideways offsets are larger than the box's width of 200, so the drags end outside it to
    // the left and to the right.
    for (const QPoint outside : {belowTheLines, onTheLine + QPoint(-500, 0), onTheLine + QPoint(900, 0)}) {
        QTest::mousePress(box.viewport(), Qt::LeftButton, {}, onTheLine);
        QTest::mouseMove(box.viewport(), outside);
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, outside);
        EXPECT_EQ(box.selectedIndex(), 4) << "dragging to " << outside.x() << "," << outside.y();
    }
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
    // Unlike add(), which keeps the selection on its line, addAll() drops it even when it brings a
    // single line.
    box.lines().addAll({asLine("f")});
    EXPECT_EQ(box.selectedIndex(), -1);
    EXPECT_EQ(box.lines().rowCount(), 6);

    box.select(2);
    box.lines().clear();
    EXPECT_EQ(box.selectedIndex(), -1);
    EXPECT_EQ(box.lines().rowCount(), 0);
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));
}

TEST_F(SortedListBoxClick, TheSelectionStaysOnItsLineWhenALineGoesInAboveOrBelowIt) {
    box.select(1);
    ASSERT_EQ(lineText(box, 1).trimmed(), "b");
    // Capitals sort before small letters, so "B" goes in at row 0 and pushes "b" from row 1 to 2;
    // "z" goes in last and moves nothing.
    box.lines().add(asLine("B"));
    EXPECT_EQ(box.selectedIndex(), 2);
    box.lines().add(asLine("z"));
    EXPECT_EQ(box.selectedIndex(), 2);
    EXPECT_EQ(lineText(box, box.selectedIndex()).trimmed(), "b");
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST(SortedListBoxLines, ShowsTheLinesAsUnicode) {
    SortedListBox box(nullptr);
    // Sorting goes by byte and not by Unicode value: 0x80 comes before 0xe5, so the euro sign
    // (U+20AC) stands above å (U+00E5).
    box.lines().addAll({asLine("\xe5sa"), asLine("\x80 10")});
    EXPECT_EQ(lineText(box, 0).trimmed(), QString::fromUtf8("\u20ac 10"));
    EXPECT_EQ(lineText(box, 1).trimmed(), QString::fromUtf8("\u00e5sa"));
}

} // namespace
} // namespace dunko
