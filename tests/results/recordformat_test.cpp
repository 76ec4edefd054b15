/*
 * Pins the bytes of the seed and of a written record, and checks tailRepair, which yields what
 * must follow the stored bytes so that the next record begins on its own first line. Each repair
 * case runs through two tests: one compares the repair itself, the other reads stored bytes,
 * repair and a new record back together.
 */
#include "bytesource.h"
#include "results/recordformat.h"
#include "support/casename.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dunko {
namespace {

using testing::lineOf;
using testing::linesOf;

TEST(SeedBytes, AreFiveLinesWithoutFillingBlanksAndTheDateWhole) {
    EXPECT_EQ(seedBytes("2026-12-26"), "3\r\n48\r\n59:59\r\n2026-12-26\r\nDunko\r\n");
    EXPECT_EQ(seedBytes("l\xf6rdag 26 december 2026"),
              "3\r\n48\r\n59:59\r\nl\xf6rdag 26 december 2026\r\nDunko\r\n");
}

TEST(SeedBytes, ReadBackAsAFullWidthResultLine) {
    EXPECT_EQ(linesOf(seedBytes("2026-12-26")),
              std::vector<std::string>{"3 48 59:59 2026-12-26 Dunko" + std::string(25, ' ')});
    // The five characters of 26/12 are filled to ten and followed by the separating blank, hence
    // six blanks before the name.
    EXPECT_EQ(linesOf(seedBytes("26/12")),
              std::vector<std::string>{"3 48 59:59 26/12      Dunko" + std::string(25, ' ')});
}

TEST(RecordBytes, WriteEveryFieldAtFullWidthInFileOrder) {
    // From 58:40 to 1:15 in the next hour is 2 minutes 35 seconds.
    const ResultRecord record = finishedGameRecord(2, 9, {58, 40}, {1, 15}, "2026-12-26", "Eva");
    EXPECT_EQ(recordBytes(record), "2\r\n09 \r\n02:35 \r\n2026-12-26\r\nEva" + std::string(27, ' ') + "\r\n");
    EXPECT_EQ(linesOf(recordBytes(record)), std::vector<std::string>{lineOf(record)});
}

struct TailCase {
    const char* name;
    std::string stored;
    std::string repair;
};

class TailRepair : public ::testing::TestWithParam<TailCase> {};

std::string repairOf(const std::string& stored, std::size_t pieceSize) {
    testing::ByteSource source(stored, pieceSize);
    return tailRepair(source);
}

TEST_P(TailRepair, CompletesTheLastRecordWhateverThePieces) {
    // Pieces of one byte part each CR from its LF; 4096 holds a whole case at once.
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
        EXPECT_EQ(repairOf(GetParam().stored, pieceSize), GetParam().repair) << "pieces of " << pieceSize;
    }
}

TEST_P(TailRepair, ChangesNothingTheStoredBytesReadAsAndPutsTheNewRecordWhole) {
    const ResultRecord added = finishedGameRecord(1, 0, {20, 50}, {21, 10}, "2026-12-26", "Ny");
    // Too few line ends would let the new record's first lines fill up the old one, and too many
    // would shift its fields; either way the last line would differ.
    std::vector<std::string> expected = linesOf(GetParam().stored);
    expected.push_back(lineOf(added));
    EXPECT_EQ(linesOf(GetParam().stored + GetParam().repair + recordBytes(added)), expected);
}

const std::string seed = seedBytes("2026-12-26");
const std::string crLf = "\r\n";

// A record is five lines, so three whole lines need two more line ends. With "3\r\n48" the first
// CR LF closes line two and three more stand for lines three to five. A CR at the very end counts
// as text, so it gets a whole CR LF: a bare LF would make it part of the line end and change the
// name that is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, TailRepair,
    ::testing::Values(TailCase{"EmptyFile", "", ""}, TailCase{"WholeRecords", seed + seed, ""},
                      TailCase{"LastLineWithoutItsEnd", seed.substr(0, seed.size() - 2), crLf},
                      TailCase{"ACrWithoutItsLf", seed.substr(0, seed.size() - 1), crLf},
                      TailCase{"LfOnlyLineEnds", "3\n48\n59:59\n2026-12-26\nDunko\n", ""},
                      TailCase{"ThreeLinesOfARecord", seed + "1\r\n05 \r\n00:20 \r\n", crLf + crLf},
                      TailCase{"TwoLinesTheLastOpen", "3\r\n48", crLf + crLf + crLf + crLf},
                      TailCase{"OneEmptyLine", crLf, crLf + crLf + crLf + crLf}),
    testing::CaseName{});

} // namespace
} // namespace dunko
