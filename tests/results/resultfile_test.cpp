#include "bytesource.h"
#include "results/recordformat.h"
#include "results/resultfile.h"
#include "support/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace dunko {
namespace {

using testing::readBytes;
using testing::writeBytes;

const std::string today = "2026-12-26";

struct Loaded {
    LoadOutcome outcome;
    std::vector<std::string> lines;
};

Loaded loadAll(const ResultFile& file) {
    Loaded loaded;
    loaded.outcome =
        file.load(today, [&](const ResultRecord& record) { loaded.lines.push_back(record.line()); });
    return loaded;
}

ResultRecord recordOf(const std::string& name, int cardsLeft = 0) {
    return finishedGameRecord(1, cardsLeft, {20, 50}, {21, 10}, today, name);
}

class ResultFileTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    const std::string path = folder / "toppfil.txt";
    const ResultFile file{path};
};

TEST_F(ResultFileTest, LoadSeedsAMissingFileOnce) {
    const Loaded first = loadAll(file);
    EXPECT_TRUE(first.outcome.seeded);
    EXPECT_FALSE(first.outcome.fault.has_value());
    EXPECT_EQ(readBytes(path), seedBytes(today));
    EXPECT_EQ(first.lines, testing::linesOf(seedBytes(today)));

    const Loaded second = loadAll(file);
    EXPECT_FALSE(second.outcome.seeded);
    EXPECT_EQ(second.lines, first.lines);
    EXPECT_EQ(readBytes(path), seedBytes(today));
}

TEST_F(ResultFileTest, LoadLeavesAnEmptyFileEmptyAndUnseeded) {
    writeBytes(path, "");
    const Loaded loaded = loadAll(file);
    EXPECT_FALSE(loaded.outcome.seeded);
    EXPECT_FALSE(loaded.outcome.fault.has_value());
    EXPECT_TRUE(loaded.lines.empty());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(ResultFileTest, AppendCreatesAMissingFileHoldingTheRecordAlone) {
    EXPECT_EQ(file.append(recordOf("Eva")), std::nullopt);
    EXPECT_EQ(readBytes(path), recordBytes(recordOf("Eva")));
}

TEST_F(ResultFileTest, AppendedNamesReadBackExactly) {
    std::string expectedBytes = seedBytes(today);
    std::vector<std::string> expectedLines = testing::linesOf(expectedBytes);
    writeBytes(path, expectedBytes);
    for (const std::string name :
         {"Berg, Eva", "Eva \"Snabb\" Berg", "   Eva", "\xc5\xc4\xd6\xe5\xe4\xf6\xe9", ""}) {
        ASSERT_EQ(file.append(recordOf(name)), std::nullopt);
        expectedBytes += recordBytes(recordOf(name));
        expectedLines.push_back(recordOf(name).line());
    }
    EXPECT_EQ(readBytes(path), expectedBytes);
    const Loaded loaded = loadAll(file);
    EXPECT_EQ(loaded.lines, expectedLines);
    EXPECT_EQ(nameOfLine(loaded.lines[4]), "\xc5\xc4\xd6\xe5\xe4\xf6\xe9");
    EXPECT_EQ(nameOfLine(loaded.lines[3]), "   Eva");
}

TEST_F(ResultFileTest, AShortLastRecordIsReadButLeftAsItIsUntilAnAppendCompletesIt) {
    const std::string stored = seedBytes(today) + "1\r\n05 \r\n00:20 \r\n";
    writeBytes(path, stored);
    const Loaded before = loadAll(file);
    EXPECT_FALSE(before.outcome.fault.has_value());
    ASSERT_EQ(before.lines.size(), 2u);
    EXPECT_EQ(before.lines[1], "1 05 00:20 " + std::string(41, ' '));
    EXPECT_EQ(readBytes(path), stored);

    ASSERT_EQ(file.append(recordOf("Eva")), std::nullopt);
    EXPECT_EQ(readBytes(path), stored + "\r\n\r\n" + recordBytes(recordOf("Eva")));
    std::vector<std::string> expected = before.lines;
    expected.push_back(recordOf("Eva").line());
    EXPECT_EQ(loadAll(file).lines, expected);
}

TEST_F(ResultFileTest, ALastLineWithoutItsLineEndGetsItBeforeTheNextRecord) {
    const std::string seed = seedBytes(today);
    const std::string stored = seed.substr(0, seed.size() - 2);
    writeBytes(path, stored);
    EXPECT_EQ(loadAll(file).lines, testing::linesOf(seed));

    ASSERT_EQ(file.append(recordOf("Eva")), std::nullopt);
    EXPECT_EQ(readBytes(path), seed + recordBytes(recordOf("Eva")));
}

TEST_F(ResultFileTest, RemoveDeletesTheFileAndTakesAMissingOneAsDone) {
    writeBytes(path, seedBytes(today));
    EXPECT_EQ(file.remove(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(file.remove(), std::nullopt);
}

TEST_F(ResultFileTest, AFolderInTheFilesPlaceIsNeitherReadNorWrittenNorRemoved) {
    std::filesystem::create_directory(path);
    const Loaded loaded = loadAll(file);
    EXPECT_FALSE(loaded.outcome.seeded);
    EXPECT_TRUE(loaded.outcome.fault.has_value());
    EXPECT_TRUE(loaded.lines.empty());
    EXPECT_TRUE(file.append(recordOf("Eva")).has_value());
    EXPECT_TRUE(file.remove().has_value());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
}

TEST(ResultFileFaults, APathThroughARegularFileIsNeitherSeededNorWritten) {
    testing::TempFolder folder;
    writeBytes(folder / "plain", "x");
    const ResultFile file(folder / "plain/toppfil.txt");
    const Loaded loaded = loadAll(file);
    EXPECT_FALSE(loaded.outcome.seeded);
    EXPECT_TRUE(loaded.outcome.fault.has_value());
    EXPECT_TRUE(loaded.lines.empty());
    EXPECT_TRUE(file.append(recordOf("Eva")).has_value());
    EXPECT_EQ(readBytes(folder / "plain"), "x");
}

TEST(ResultFileFaults, ASeedThatCannotBeCreatedHandsOnNothing) {
    testing::TempFolder folder;
    const ResultFile file(folder / "missing/toppfil.txt");
    const Loaded loaded = loadAll(file);
    EXPECT_FALSE(loaded.outcome.seeded);
    EXPECT_TRUE(loaded.outcome.fault.has_value());
    EXPECT_TRUE(loaded.lines.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Permission bits do not stop root, so these run only for an ordinary user.
class ResultFilePermissions : public ResultFileTest {
protected:
    void SetUp() override {
        if (::geteuid() == 0) {
            GTEST_SKIP() << "root is not stopped by permission bits";
        }
    }
};

TEST_F(ResultFilePermissions, AReadOnlyFolderGetsNoSeedAndNoRecord) {
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const Loaded loaded = loadAll(file);
    EXPECT_TRUE(loaded.outcome.fault.has_value());
    EXPECT_TRUE(loaded.lines.empty());
    EXPECT_TRUE(file.append(recordOf("Eva")).has_value());
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ResultFilePermissions, AnUnreadableFileIsReportedAndNotReplaced) {
    writeBytes(path, seedBytes(today));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const Loaded loaded = loadAll(file);
    EXPECT_FALSE(loaded.outcome.seeded);
    EXPECT_TRUE(loaded.outcome.fault.has_value());
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readBytes(path), seedBytes(today));
}

} // namespace
} // namespace dunko
