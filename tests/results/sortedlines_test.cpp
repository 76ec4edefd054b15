#include "results/sortedlines.h"
#include "support/listlines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace dunko {
namespace {

using testing::asLine;
using Texts = std::vector<std::string>;

// Without the blanks that fill each line.
Texts contents(const SortedLines& lines) {
    Texts texts;
    for (int row = 0; row < lines.rowCount(); ++row) {
        const std::string_view text = lines.line(row).text();
        texts.emplace_back(text.substr(0, text.find_last_not_of(' ') + 1));
    }
    return texts;
}

void addOneByOne(SortedLines& lines, const Texts& texts) {
    for (const std::string& text : texts) {
        lines.add(asLine(text));
    }
}

void addAllAtOnce(SortedLines& lines, const Texts& texts) {
    std::vector<ResultLine> lot(texts.size());
    std::ranges::transform(texts, lot.begin(), asLine);
    lines.addAll(lot);
}

// Capitals before small letters, a prefix before its longer lines, equal lines kept, and the bytes above 0x7f
// after ASCII in their own order, whatever characters they stand for.
const Texts ascending = {"",    "Anna", "Bo",       "Zelda", "anna", "bo",      "bo",
                         "bob", "\x80", "\x80\x80", "\x8a",  "\x9f", "\xc4rla", "\xff"};

TEST(SortedLinesOrder, KeepsLinesInByteOrderHoweverTheyAreAdded) {
    std::mt19937 engine(7);
    // The texts differ at the start of the line, in its middle and in the name's columns.
    Texts expected;
    for (const std::string beginning : {"1", "2 00 01:05", "3 00 01:05 2024-01-01 N"}) {
        for (const std::string& text : ascending) {
            expected.push_back(beginning + text);
        }
    }
    Texts toAdd = expected;
    for (auto split = toAdd.begin(); split != toAdd.end(); ++split) {
        std::ranges::shuffle(toAdd, engine);
        SortedLines lines;
        addOneByOne(lines, {toAdd.begin(), split});
        addAllAtOnce(lines, {split, toAdd.end()});
        EXPECT_EQ(contents(lines), expected) << split - toAdd.begin() << " added one by one";
    }
}

TEST(SortedLinesOrder, ResultLinesSortByRoundThenCardsLeftThenTime) {
    const Texts results = {
        "1 00 01:05 2024-01-01 Zora", "1 00 01:06 2023-05-05 Adam",  "1 12 00:10 2024-01-01 Adam",
        "2 00 00:01 2024-01-01 Adam", "3 48 59:59 2020-01-01 Dunko",
    };
    SortedLines lines;
    addOneByOne(lines, {results[3], results[1], results[4], results[2], results[0]});
    EXPECT_EQ(contents(lines), results);
}

class SortedLinesFind : public ::testing::Test {
protected:
    void SetUp() override {
        // Many equal lines, so that a search that stops at any equal line lands in their middle.
        Texts toAdd(10, "a");
        toAdd.insert(toAdd.end(), 500, "m");
        toAdd.insert(toAdd.end(), 10, "z");
        toAdd.push_back("M");
        std::shuffle(toAdd.begin(), toAdd.end(), std::mt19937(3));
        addOneByOne(lines_, toAdd);
    }

    SortedLines lines_;
};

TEST_F(SortedLinesFind, GivesTheFirstOfEqualLines) {
    EXPECT_EQ(lines_.firstIndexOf(asLine("M")), 0);
    EXPECT_EQ(lines_.firstIndexOf(asLine("a")), 1);
    EXPECT_EQ(lines_.firstIndexOf(asLine("m")), 11);
    EXPECT_EQ(lines_.firstIndexOf(asLine("z")), 511);
}

TEST_F(SortedLinesFind, FindsNoLineThatDiffersInCaseLengthOrCharacter) {
    for (const std::string_view absent : {"A", "Z", "", "mm", "b", "\xe5"}) {
        EXPECT_EQ(lines_.firstIndexOf(asLine(absent)), std::nullopt) << '"' << absent << '"';
    }
}

TEST(SortedLinesClear, EmptiesTheLinesAndTakesNewOnesAfterwards) {
    SortedLines lines;
    addOneByOne(lines, {"b", "a", "c"});
    lines.clear();
    EXPECT_EQ(lines.rowCount(), 0);
    EXPECT_EQ(lines.firstIndexOf(asLine("a")), std::nullopt);

    addOneByOne(lines, {"y", "x"});
    EXPECT_EQ(contents(lines), (Texts{"x", "y"}));
    EXPECT_EQ(lines.firstIndexOf(asLine("y")), 1);
}

} // namespace
} // namespace dunko
