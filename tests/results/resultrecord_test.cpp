/*
 * Checks the fixed-width form of a result without a file or window. finishedGameRecord puts round,
 * cards left, game time, date and name into fields that cut or fill what they are given, and
 * line() joins these to 52 characters. nameOfLine goes the other way and takes the name back out
 * of such a line. Game time and two-digit numbers are also tested by themselves, with the edges at
 * the full hour.
 */
#include "results/resultrecord.h"
#include "support/casename.h"

#include <gtest/gtest.h>
#include <string>

namespace dunko {
namespace {

const std::string blanks30(30, ' ');

TEST(FixedField, HoldsExactlyItsWidthWhateverIsPut) {
    FixedField<6> field;
    EXPECT_EQ(field.text(), "      ");
    field.put("59:59");
    EXPECT_EQ(field.text(), "59:59 ");
    field.put("12345678");
    EXPECT_EQ(field.text(), "123456");
    // A short text after a long one: put has to blank the rest of the field, or 2345 would still
    // follow the x.
    field.put("x");
    EXPECT_EQ(field.text(), "x     ") << "nothing of the longer text before stays";
    field.put("");
    EXPECT_EQ(field.text(), "      ");
}

TEST(ResultLine, PutsEveryFieldAtItsColumns) {
    const ResultRecord record = finishedGameRecord(2, 7, {58, 40}, {1, 15}, "2026-12-26", "Eva Berg");
    const std::string line(record.line().text());
    // 1 for the round, a blank, 3 for the cards, 6 for the time, 10 for the date, a blank and 30
    // for the name. Cards and time bring their own trailing blank, so no separator follows them.
    ASSERT_EQ(line.size(), 52u);
    EXPECT_EQ(line, "2 07 02:35 2026-12-26 Eva Berg" + std::string(22, ' '));
}

TEST(ResultLine, CutsALongDateAndFillsAShortOne) {
    // The date starts at column 11, after 1 + 1 + 3 + 6. Eleven characters take in the blank
    // behind it, which must stay even when the date is cut.
    EXPECT_EQ(finishedGameRecord(1, 0, {0, 0}, {0, 0}, "26 december 2026", "A").line().text().substr(11, 11),
              "26 decembe ");
    EXPECT_EQ(finishedGameRecord(1, 0, {0, 0}, {0, 0}, "26/12", "A").line().text().substr(11, 11),
              "26/12      ");
}

struct GameTimeCase {
    const char* name;
    TimeOfDay start;
    TimeOfDay now;
    const char* time;
};

// With no hour given, a reading earlier than the start counts as the next hour. From 58:40 to 1:15
// is 75 - 3520 = -3445 seconds, plus 3600 makes 155, or 02:35. Whole hours drop out: 62 minutes 5
// seconds give 02:05, and exactly one hour gives 00:00.
class GameTime : public ::testing::TestWithParam<GameTimeCase> {};

TEST_P(GameTime, CountsMinutesAndSecondsWithoutWholeHours) {
    EXPECT_EQ(gameTimeText(GetParam().start, GetParam().now), GetParam().time);
}

// Times of day as minute and second; the hour never reaches the record.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameTime,
    ::testing::Values(GameTimeCase{"SecondsBorrowAMinute", {20, 50}, {21, 10}, "00:20"},
                      GameTimeCase{"AcrossTheFullHour", {59, 50}, {0, 10}, "00:20"},
                      GameTimeCase{"MinutesWrapAroundTheHour", {58, 40}, {1, 15}, "02:35"},
                      GameTimeCase{"WithinTheSameSecond", {20, 30}, {20, 30}, "00:00"},
                      GameTimeCase{"ExactlyOneHour", {59, 59}, {59, 59}, "00:00"},
                      GameTimeCase{"OneHourTwoMinutesFiveSeconds", {20, 30}, {22, 35}, "02:05"},
                      GameTimeCase{"OneSecondShortOfAnHour", {20, 30}, {20, 29}, "59:59"}),
    testing::CaseName{});

// 9 and 10 are the two sides of the padding; 59 is the highest minute or second.
TEST(TwoDigits, PadsOnlyTheSingleDigits) {
    EXPECT_EQ(twoDigits(0), "00");
    EXPECT_EQ(twoDigits(9), "09");
    EXPECT_EQ(twoDigits(10), "10");
    EXPECT_EQ(twoDigits(59), "59");
}

TEST(FinishedGameRecord, WritesCardsLeftAsTwoDigitsAndABlank) {
    // Two digits fill two of the field's three characters, so the third stays blank for 0 as well
    // as for 48.
    for (const auto& [cardsLeft, field] :
         {std::pair{0, "00 "}, std::pair{9, "09 "}, std::pair{10, "10 "}, std::pair{48, "48 "}}) {
        const ResultRecord record = finishedGameRecord(3, cardsLeft, {0, 0}, {0, 0}, "2026-12-26", "Eva");
        EXPECT_EQ(record.cardsLeft.text(), field) << cardsLeft;
        // Column 2 follows the round and its blank.
        EXPECT_EQ(record.line().text().substr(2, 3), field) << cardsLeft;
    }
}

TEST(FinishedGameRecord, FillsEveryField) {
    // The arguments all differ, so a value put into the wrong field shows up.
    const ResultRecord record = finishedGameRecord(3, 48, {20, 50}, {21, 10}, "2026-12-26", "Dunko");
    EXPECT_EQ(record.round.text(), "3");
    EXPECT_EQ(record.cardsLeft.text(), "48 ");
    EXPECT_EQ(record.time.text(), "00:20 ");
    EXPECT_EQ(record.date.text(), "2026-12-26");
    EXPECT_EQ(record.name.text(), "Dunko" + std::string(25, ' '));
}

TEST(FinishedGameRecord, StoresAnEmptyNameAsBlanksAndCutsALongOne) {
    const std::string emptyNameLine(finishedGameRecord(1, 0, {0, 0}, {0, 0}, "2026-12-26", "").line().text());
    // The 30 blanks of the name and the separator before them.
    EXPECT_EQ(emptyNameLine.substr(emptyNameLine.size() - 31), std::string(31, ' '));
    const std::string longName = "Abcdefghijklmnopqrstuvwxyz0123456789";
    // 36 characters go in and the last six are dropped, so the stored name ends in 0123.
    EXPECT_EQ(finishedGameRecord(1, 0, {0, 0}, {0, 0}, "2026-12-26", longName).name.text(),
              longName.substr(0, 30));
}

struct NameCase {
    const char* name;
    std::string line;
    std::string expected;
};

class NameOfLine : public ::testing::TestWithParam<NameCase> {};

// Blanks are taken off at the right end alone, since leading ones belong to the name.
TEST_P(NameOfLine, TakesTheLast30CharactersWithoutTrailingBlanks) {
    EXPECT_EQ(nameOfLine(GetParam().line), GetParam().expected);
}

// 22 characters, so that 30 more make a full line and the name starts right after it.
const std::string linePrefix = "1 00 02:35 2026-12-26 ";

// Eva Berg has 8 characters and 22 blanks, Eva with its two leading blanks 5 and 25, each filling
// the 30. A line of fewer than 30 characters is taken whole, so "Eva  " gives Eva and does not
// fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameOfLine,
    ::testing::Values(
        NameCase{"TwoWordsAndBlanks", linePrefix + "Eva Berg" + std::string(22, ' '), "Eva Berg"},
        NameCase{"LeadingBlanksKept", linePrefix + "  Eva" + std::string(25, ' '), "  Eva"},
        NameCase{"ThirtyCharactersWithoutBlanks", linePrefix + std::string(30, 'x'), std::string(30, 'x')},
        NameCase{"ThirtyBlanks", linePrefix + blanks30, ""},
        NameCase{"ALineShorterThanTheField", "Eva  ", "Eva"}),
    testing::CaseName{});

} // namespace
} // namespace dunko
