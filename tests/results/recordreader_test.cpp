/*
 * Checks how readResults turns bytes into result lines: five stored lines make a record, each is
 * cut or filled to its field, and a record with both date and name blank is left out. The
 * RecordReading cases go through linesOf with the piece size as test parameter. FailingSource then
 * shows that records read before an error still reach the caller along with the exception.
 */
#include "bytesource.h"
#include "results/recordformat.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <vector>

namespace dunko {
namespace {

using testing::lineOf;
using testing::linesOf;

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Every case is read in pieces of each size, so that lines and CR LF pairs fall across the reader's refills.
class RecordReading : public ::testing::TestWithParam<std::size_t> {
protected:
    std::vector<std::string> read(const std::string& bytes) const { return linesOf(bytes, GetParam()); }
};

TEST_P(RecordReading, CutsLongLinesAndFillsShortOnesToTheirFields) {
    // The fields are 1, 3, 6, 10 and 30 wide: 12 is cut to 1, 4 gets two blanks, 1:2 gets three,
    // and the 36 characters of the name lose their last six.
    const std::string longName = "Abcdefghijklmnopqrstuvwxyz0123456789";
    EXPECT_EQ(read("12\r\n4\r\n1:2\r\n2026-12-26 extra\r\n" + longName + "\r\n"),
              std::vector<std::string>{"1 4  1:2   2026-12-26 " + longName.substr(0, 30)});
}

TEST_P(RecordReading, TakesLfOnlyLineEndsAndAMissingLastLineEndAlike) {
    const std::vector<std::string> expected = read("3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko\r\n");
    // Without this, three empty results would compare equal and the test would pass.
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(read("3\n48\n59:59\n2026-12-26\nDunko\n"), expected);
    EXPECT_EQ(read("3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko"), expected);
}

TEST_P(RecordReading, KeepsACrThatDoesNotStandBeforeTheLineEnd) {
    // The fourth line is CR CR LF: its first CR is the date's text, the second belongs to the line
    // end.
    EXPECT_EQ(read("1\r\n00 \r\n00:20 \r\n\r\r\nA\rB\r\n"),
              std::vector<std::string>{"1 00 00:20 \r" + blanks(9) + " A\rB" + blanks(27)});
    // A CR that ends the bytes has no LF after it, so it stays in the name.
    EXPECT_EQ(read("1\r\n00 \r\n00:20 \r\n2026-12-26\r\nAB\r"),
              std::vector<std::string>{"1 00 00:20 2026-12-26 AB\r" + blanks(27)});
}

TEST_P(RecordReading, LeavesOutARecordWithNeitherDateNorName) {
    const std::string seed = seedBytes("2026-12-26");
    // The last stray gives round, cards and time, yet with no fourth and fifth line it is still no
    // record.
    for (const std::string stray : {"\r\n", "\x1a", "2", "1\r\n05 \r\n00:20 \r\n"}) {
        EXPECT_EQ(read(seed + stray), read(seed)) << stray;
    }
    // The stray part is exactly five lines, with blanks for date and name. Blanks count as empty
    // here, and the five lines are used up together, so the seed after them starts on a record
    // boundary.
    EXPECT_EQ(read(seed + "\x1a\r\n\r\n\r\n   \r\n \r\n" + seed), read(seed + seed));
}

TEST_P(RecordReading, ListsARecordThatLacksOnlyItsDateOrOnlyItsName) {
    // The first record has an empty date line; the bytes end before the second one's name line.
    // One of the two fields is enough to be listed.
    EXPECT_EQ(read("1\r\n05 \r\n00:20 \r\n\r\nEva\r\n2\r\n05 \r\n00:20 \r\n2026-12-26\r\n"),
              (std::vector<std::string>{"1 05 00:20 " + blanks(10) + " Eva" + blanks(27),
                                        "2 05 00:20 2026-12-26 " + blanks(30)}));
}

TEST_P(RecordReading, FindsNoRecordInNoBytes) {
    EXPECT_TRUE(read("").empty());
}

TEST_P(RecordReading, TakesNamesByteForByte) {
    std::string bytes;
    std::vector<std::string> expected;
    // Commas and quotes have no special meaning, leading blanks stay, and 0xff must not pass for
    // the end of the bytes.
    for (const std::string name :
         {"Berg, Eva", "\"Eva\"", "   Eva", "\xc5\xc4\xd6\xe5\xe4\xf6\xe9", "a\x80\x81\x9d\xff"}) {
        const ResultRecord record = finishedGameRecord(1, 0, {0, 0}, {0, 30}, "2026-12-26", name);
        bytes += recordBytes(record);
        expected.push_back(lineOf(record));
        EXPECT_EQ(nameOfLine(lineOf(record)), name);
    }
    EXPECT_EQ(read(bytes), expected);
}

// Size 1 splits each CR LF, 2 and 7 shift the cuts along the lines, and 64 KiB takes each of these
// inputs in one piece.
INSTANTIATE_TEST_SUITE_P(PieceSizes, RecordReading, ::testing::Values(1, 2, 7, 64 * 1024));

// Gives its bytes, then fails the way a disk does.
class FailingSource final : public testing::ByteSource {
    using ByteSource::ByteSource;

    int_type underflow() override {
        const int_type next = ByteSource::underflow();
        // The base class reports the end once its bytes are used up; throwing in its place makes
        // the same point look like a read error.
        if (next == traits_type::eof()) {
            throw std::system_error(EIO, std::generic_category());
        }
        return next;
    }
};

TEST(ReadResults, HandsOnTheRecordsBeforeAFailedReadAndTellsWhy) {
    const std::string seed = seedBytes("2026-12-26");
    // The second input breaks off after two lines of a third record, which must not be handed on
    // as a result.
    for (const std::string& stored : {seed + seed, seed + seed + "1\r\n05 \r\n"}) {
        FailingSource source(stored, 4096);
        std::vector<ResultLine> lines;
        try {
            readResults(source, lines);
            ADD_FAILURE() << "the failed read passed for the end of the bytes";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code(), std::errc::io_error);
        }
        // The lines are filled through a reference, so those added before the throw are still
        // here.
        EXPECT_EQ(testing::textsOf(lines), linesOf(seed + seed));
    }
}

} // namespace
} // namespace dunko
