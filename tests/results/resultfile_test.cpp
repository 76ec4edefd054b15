#include "resultfilefixture.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace dunko {
namespace {

using namespace testing;
using ResultFileTest = ResultFileInFolder;

void expectNeitherLoadedNorWritten(const ResultFile& file) {
    std::vector<ResultLine> lines;
    EXPECT_THROW(file.load(today, lines), std::system_error);
    EXPECT_TRUE(lines.empty());
    EXPECT_THROW(file.append(recordOf("Eva")), std::system_error);
}

TEST_F(ResultFileTest, LoadSeedsAMissingFileOnce) {
    const auto first = loadLines(file);
    EXPECT_EQ(readBytes(path), seedBytes(today));
    EXPECT_EQ(first, linesOf(seedBytes(today)));

    EXPECT_EQ(loadLines(file), first);
    EXPECT_EQ(readBytes(path), seedBytes(today));
}

TEST_F(ResultFileTest, LoadLeavesAnEmptyFileEmptyAndUnseeded) {
    writeBytes(path, "");
    EXPECT_TRUE(loadLines(file).empty());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(ResultFileTest, AppendCreatesAMissingFileHoldingTheRecordAlone) {
    file.append(recordOf("Eva"));
    EXPECT_EQ(readBytes(path), recordBytes(recordOf("Eva")));
}

TEST_F(ResultFileTest, AppendedNamesReadBackExactly) {
    std::string expectedBytes = seedBytes(today);
    std::vector<std::string> expectedLines = linesOf(expectedBytes);
    writeBytes(path, expectedBytes);
    for (const std::string name :
         {"Berg, Eva", "Eva \"Snabb\" Berg", "   Eva", "\xc5\xc4\xd6\xe5\xe4\xf6\xe9", ""}) {
        file.append(recordOf(name));
        expectedBytes += recordBytes(recordOf(name));
        expectedLines.push_back(lineOf(recordOf(name)));
    }
    EXPECT_EQ(readBytes(path), expectedBytes);
    const auto lines = loadLines(file);
    ASSERT_EQ(lines, expectedLines);
    EXPECT_EQ(nameOfLine(lines[4]), "\xc5\xc4\xd6\xe5\xe4\xf6\xe9");
    EXPECT_EQ(nameOfLine(lines[3]), "   Eva");
}

TEST_F(ResultFileTest, AShortLastRecordIsNoResultAndIsLeftAsItIsUntilAnAppendCompletesIt) {
    const std::string stored = seedBytes(today) + "1\r\n05 \r\n00:20 \r\n";
    writeBytes(path, stored);
    std::vector<std::string> expected = loadLines(file);
    EXPECT_EQ(expected, linesOf(seedBytes(today)));
    EXPECT_EQ(readBytes(path), stored);

    file.append(recordOf("Eva"));
    EXPECT_EQ(readBytes(path), stored + "\r\n\r\n" + recordBytes(recordOf("Eva")));
    expected.push_back(lineOf(recordOf("Eva")));
    EXPECT_EQ(loadLines(file), expected);
}

TEST_F(ResultFileTest, ALastLineWithoutItsLineEndGetsItBeforeTheNextRecord) {
    const std::string seed = seedBytes(today);
    const std::string stored = seed.substr(0, seed.size() - 2);
    writeBytes(path, stored);
    EXPECT_EQ(loadLines(file), linesOf(seed));

    file.append(recordOf("Eva"));
    EXPECT_EQ(readBytes(path), seed + recordBytes(recordOf("Eva")));
}

TEST_F(ResultFileTest, RemoveDeletesTheFileAndTakesAMissingOneAsDone) {
    writeBytes(path, seedBytes(today));
    file.remove();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NO_THROW(file.remove());
}

TEST_F(ResultFileTest, AFolderInTheFilesPlaceIsNeitherReadNorWrittenNorRemoved) {
    std::filesystem::create_directory(path);
    expectNeitherLoadedNorWritten(file);
    EXPECT_THROW(file.remove(), std::system_error);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
}

TEST_F(ResultFileTest, APathThroughARegularFileIsNeitherSeededNorWritten) {
    writeBytes(folder / "plain", "x");
    expectNeitherLoadedNorWritten(ResultFile(folder / "plain/toppfil.txt"));
    EXPECT_EQ(readBytes(folder / "plain"), "x");
}

TEST_F(ResultFileTest, ASeedThatCannotBeCreatedHandsOnNothing) {
    expectNeitherLoadedNorWritten(ResultFile(folder / "missing/toppfil.txt"));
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
    expectNeitherLoadedNorWritten(file);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ResultFilePermissions, AnUnreadableFileIsReportedAndNotReplaced) {
    writeBytes(path, seedBytes(today));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    expectNeitherLoadedNorWritten(file);
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readBytes(path), seedBytes(today));
}

} // namespace
} // namespace dunko
