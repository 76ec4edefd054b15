/*
 * Tests SortedLines, a list of byte strings held in the code point order that cp1252::precedes
 * gives. Lines go in singly through add or in a batch through addAll, and the results are compared
 * with fixed lists, with std::stable_sort and with each other. Searching, clearing, adding a line
 * taken from the list itself, a batch that fails midway and the memory used per line are covered
 * as well.
 */
#include "platform/codepage1252.h"
#include "platform/sortedlines.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dunko {
namespace {

std::vector<std::string> contents(const SortedLines& lines) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result.emplace_back(lines.line(i));
    }
    return result;
}

void addOneByOne(SortedLines& lines, const std::vector<std::string>& toAdd) {
    for (const auto& line : toAdd) {
        lines.add(line);
    }
}

// addAll takes a reader instead of the lines: it calls the reader with a sink, and the reader
// hands over one line per sink call.
void addAllAtOnce(SortedLines& lines, const std::vector<std::string>& toAdd) {
    lines.addAll([&](const SortedLines::LineSink& sink) {
        for (const auto& line : toAdd) {
            sink(line);
        }
    });
}

// Lines that start alike, as result lines do, and end in a few characters of a small alphabet, so that equal
// lines, prefixes and long common beginnings are frequent. The alphabet holds the zero byte and the bytes
// whose byte order differs from their code point order.
std::vector<std::string> randomLines(std::mt19937& engine, std::size_t count) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of 12 bytes; read as a C string, the alphabet would end
    // after four, at the zero byte.
    static constexpr auto alphabet = "aAb \0\x80\x8a\x9a\x9f\xc4\xe5\xff"sv;
    static constexpr std::array<std::string_view, 4> beginnings = {"", "1 00 01:05 2024", "1 00 01:05 2024-",
                                                                   "1 00 01:05 2024-01-01 Anna"};
    // A length of 0 leaves the bare beginning, and one of the four beginnings is empty, so about
    // one line in sixteen is empty.
    std::uniform_int_distribution<std::size_t> length(0, 3);
    std::uniform_int_distribution<std::size_t> pickBeginning(0, beginnings.size() - 1);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::vector<std::string> lines(count);
    for (auto& line : lines) {
        line = beginnings[pickBeginning(engine)];
        for (std::size_t n = length(engine); n > 0; --n) {
            line.push_back(alphabet[pick(engine)]);
        }
    }
    return lines;
}

// Gives the expected order by way of the standard library, apart from the searching and merging
// under test.
std::vector<std::string> stableSorted(std::vector<std::string> lines) {
    std::stable_sort(lines.begin(), lines.end(), cp1252::precedes);
    return lines;
}

// Ascending by code point: capitals before small letters, a prefix before its longer lines, and the bytes
// 0x80-0x9f placed by the characters they stand for (Š U+0160, š U+0161, Ÿ U+0178, € U+20AC), after ÿ
// (U+00FF).
const std::vector<std::string> ascending = {
    "",
    "Anna",
    "Bo",
    "Zelda",
    "anna",
    "bo",
    "bo ",
    "bob",
    "\xc4rla",
    "\xe5sa",
    "\xff",
    "\x8a"
    "a",
    "\x9a"
    "a",
    "\x9f",
    "\x80",
    "\x80\x80",
};

TEST(SortedLinesOrder, KeepsLinesInCodePointOrderWhateverTheOrderOfAdding) {
    std::vector<std::string> toAdd = ascending;
    std::reverse(toAdd.begin(), toAdd.end());
    // The fixed seed makes a failing round repeatable.
    std::mt19937 engine(7);
    for (int round = 0; round < 5; ++round) {
        // The first round adds in falling order, so each line goes in at the front; the later
        // rounds use shuffled orders.
        SortedLines lines;
        addOneByOne(lines, toAdd);
        EXPECT_EQ(contents(lines), ascending) << "round " << round;
        std::shuffle(toAdd.begin(), toAdd.end(), engine);
    }
}

TEST(SortedLinesOrder, ResultLinesSortByRoundThenCardsLeftThenTime) {
    // Text order agrees with the order of the numbers because cards left and time are padded with
    // zeros: "00" comes before "12", whereas an unpadded "9" would come after it.
    const std::vector<std::string> results = {
        "1 00 01:05 2024-01-01 Zora", "1 00 01:06 2023-05-05 Adam",  "1 12 00:10 2024-01-01 Adam",
        "2 00 00:01 2024-01-01 Adam", "3 48 59:59 2020-01-01 Dunko",
    };
    SortedLines lines;
    addOneByOne(lines, {results[3], results[1], results[4], results[2], results[0]});
    EXPECT_EQ(contents(lines), results);
}

TEST(SortedLinesAdd, ReturnsTheIndexAfterTheLinesEqualToIt) {
    SortedLines lines;
    EXPECT_EQ(lines.add("m"), 0u);
    EXPECT_EQ(lines.add("z"), 1u);
    EXPECT_EQ(lines.add("a"), 0u);
    // The list is now a, m, z. The equal line is at index 1, so the new m goes in at 2 and z moves
    // to 3.
    EXPECT_EQ(lines.add("m"), 2u);
    EXPECT_EQ(lines.add("m"), 3u);
    // Tells where the next m would go without adding it: the three held ones are at 1 to 3, so 4.
    // The contents below confirm that no fourth was added.
    EXPECT_EQ(lines.insertionIndex("m"), 4u);
    EXPECT_EQ(contents(lines), (std::vector<std::string>{"a", "m", "m", "m", "z"}));
}

TEST(SortedLinesAdd, CopiesALineTakenFromItselfWhileTheArenaGrows) {
    SortedLines lines;
    lines.add("3 48 59:59 2020-01-01 Dunko");
    for (int i = 0; i < 200; ++i) {
        // The argument may point into the very memory that add has to enlarge, so its bytes must
        // be copied before the old block is given up.
        lines.add(lines.line(0));
    }
    EXPECT_EQ(lines.size(), 201u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines.line(i), "3 48 59:59 2020-01-01 Dunko") << "line " << i;
    }
}

class SortedLinesFind : public testing::Test {
protected:
    void SetUp() override {
        // Many equal lines, so that a search that stops at any equal line lands in their middle.
        std::vector<std::string> toAdd(10, "a");
        toAdd.insert(toAdd.end(), 500, "m");
        toAdd.insert(toAdd.end(), 10, "z");
        toAdd.push_back("M");
        std::shuffle(toAdd.begin(), toAdd.end(), std::mt19937(3));
        addOneByOne(lines_, toAdd);
    }

    SortedLines lines_;
};

TEST_F(SortedLinesFind, GivesTheFirstOfEqualLines) {
    EXPECT_EQ(lines_.firstIndexOf("M"), 0u);
    // Capitals come first, so the order is one M, ten a, 500 m and ten z. That puts the first m at
    // 1 + 10 = 11 and the first z at 11 + 500 = 511.
    EXPECT_EQ(lines_.firstIndexOf("a"), 1u);
    EXPECT_EQ(lines_.firstIndexOf("m"), 11u);
    EXPECT_EQ(lines_.firstIndexOf("z"), 511u);
}

TEST_F(SortedLinesFind, FindsNoLineThatDiffersInCaseLengthOrCharacter) {
    // Near misses of held lines, and places where a search can run off: the empty line sorts
    // before the first line, "b" falls between two groups, and "\xe5" sorts after the last line,
    // where there is nothing left to compare.
    for (const std::string_view absent : {"A", "Z", "", "m ", "mm", "b", "\xe5"}) {
        EXPECT_EQ(lines_.firstIndexOf(absent), std::nullopt) << '"' << absent << '"';
    }
}

TEST(SortedLinesAddAll, MergesIntoTheHeldLinesAsAddingOneByOneWould) {
    std::mt19937 engine(11);
    // The pairs cover a batch into an empty list, an empty batch, a single line on each side, and
    // a large mix of both.
    for (const auto& [held, added] :
         {std::pair<std::size_t, std::size_t>{0, 300}, {300, 0}, {1, 1}, {250, 400}}) {
        const auto before = randomLines(engine, held);
        const auto batch = randomLines(engine, added);
        SortedLines oneByOne;
        addOneByOne(oneByOne, before);
        addOneByOne(oneByOne, batch);
        SortedLines merged;
        addOneByOne(merged, before);
        addAllAtOnce(merged, batch);

        auto all = before;
        all.insert(all.end(), batch.begin(), batch.end());
        // The first check holds the merge to the standard library's order, the second to what add
        // does, so both ways of adding must agree.
        EXPECT_EQ(contents(merged), stableSorted(all)) << held << " held, " << added << " added";
        EXPECT_EQ(contents(merged), contents(oneByOne)) << held << " held, " << added << " added";
    }
}

TEST(SortedLinesAddAll, KeepsInOrderTheLinesHandedOverBeforeAFailure) {
    SortedLines lines;
    lines.add("m");
    const auto failingRead = [](const SortedLines::LineSink& sink) {
        sink("z");
        sink("a");
        throw std::runtime_error("read failed");
    };
    // The exception reaches the caller, yet z and a, handed over out of order, must still be
    // sorted in with m before it does.
    EXPECT_THROW(lines.addAll(failingRead), std::runtime_error);
    EXPECT_EQ(contents(lines), (std::vector<std::string>{"a", "m", "z"}));
}

TEST(SortedLinesAddAll, HoldsAResultLineInFewerThan120Bytes) {
    SortedLines lines;
    addAllAtOnce(lines, std::vector<std::string>(100'000, std::string(52, 'x')));
    // Capacity counts unused room too. A buffer that doubles may hold nearly 104 bytes for each
    // 52-byte line, which would leave about 16 bytes a line for the bookkeeping.
    EXPECT_LE(lines.capacityBytes(), 120u * lines.size());
}

TEST(SortedLinesClear, EmptiesTheLinesAndTakesNewOnesAfterwards) {
    SortedLines lines;
    addOneByOne(lines, {"b", "a", "c"});
    lines.clear();
    EXPECT_EQ(lines.size(), 0u);
    EXPECT_EQ(lines.firstIndexOf("a"), std::nullopt);

    // A line left over from before the clear, such as "a", would sort ahead of x and shift the
    // index of y.
    addOneByOne(lines, {"y", "x"});
    EXPECT_EQ(contents(lines), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(lines.firstIndexOf("y"), 1u);
}

} // namespace
} // namespace dunko
