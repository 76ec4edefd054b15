/*
 * Runs ResultFile against real files in a folder made for each test. One group covers the plain
 * course: load seeds a file that is not there, append completes a short last record before adding
 * its own, and remove deletes. The other group puts something unfit in the way, such as a folder,
 * a pipe, a regular file as parent or denied permissions, and expects load and append to throw,
 * hand on no lines and leave what is there untouched.
 */
#include "resultfilefixture.h"
#include "support/childprocess.h"

#include <filesystem>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace dunko {
namespace {

using namespace testing;
using ResultFileTest = ResultFileInFolder;

// load is given an empty list and must leave it so: a seed that could not be stored may not show
// up as a result. Both calls run, since a path may be refused for reading and for writing at
// different steps.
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

    // The second load finds the file and must not add another seed.
    EXPECT_EQ(loadLines(file), first);
    EXPECT_EQ(readBytes(path), seedBytes(today));
}

// Seeding depends on whether the file exists, not on its size.
TEST_F(ResultFileTest, LoadLeavesAnEmptyFileEmptyAndUnseeded) {
    writeBytes(path, "");
    EXPECT_TRUE(loadLines(file).empty());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// Unlike load, append puts no seed in front of the record.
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
    // Three of five lines are stored. The two line ends that append adds give the record an empty
    // date and an empty name, so it stays out of the list even when complete.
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
    // Takes off the final CR LF. The name still reads as before, and the append must supply just
    // these two bytes.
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
    // std::filesystem::remove would delete an empty folder, so remove has to tell a folder from a
    // file.
    EXPECT_THROW(file.remove(), std::system_error);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
}

TEST_F(ResultFileTest, APathThroughARegularFileIsNeitherSeededNorWritten) {
    // Nothing can lie below a regular file, so both opening and creating fail, and its one byte
    // must survive.
    writeBytes(folder / "plain", "x");
    expectNeitherLoadedNorWritten(ResultFile(folder / "plain/toppfil.txt"));
    EXPECT_EQ(readBytes(folder / "plain"), "x");
}

TEST_F(ResultFileTest, ASeedThatCannotBeCreatedHandsOnNothing) {
    // Here the parent folder is absent. Opening fails just as for a file that is not there yet, so
    // it is the creation of the seed that has to report the error.
    expectNeitherLoadedNorWritten(ResultFile(folder / "missing/toppfil.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ResultFileTest, APipeInTheFilesPlaceHangsNothing) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // An ordinary open of a FIFO waits for the other end, which nobody opens here. The child
    // process keeps such a wait out of the test process.
    inChildProcess([&] { expectNeitherLoadedNorWritten(file); });
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// Root is stopped by permission bits only once it has given up its capabilities.
void expectNoAccessWithoutPrivileges(const ResultFile& file) {
    // Capabilities given up from the permitted set cannot be taken back, so a child drops them and
    // the test process keeps its own.
    inChildProcess([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 spreads the capability sets over several structs; zeroing the whole array
        // clears the effective, permitted and inheritable sets.
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(::syscall(SYS_capset, &header, none), 0);
        expectNeitherLoadedNorWritten(file);
    });
}

TEST_F(ResultFileTest, AReadOnlyFolderGetsNoSeedAndNoRecord) {
    // Mode 0500 lets the folder be searched but not changed: the file is seen to be absent, yet
    // cannot be created.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    expectNoAccessWithoutPrivileges(file);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ResultFileTest, AnUnreadableFileIsReportedAndNotReplaced) {
    const std::string stored = recordBytes(recordOf("Bo"));
    writeBytes(path, stored);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    expectNoAccessWithoutPrivileges(file);
    // The test has to read the file itself, which mode 0 would prevent when it does not run as
    // root.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(readBytes(path), stored);
}

} // namespace
} // namespace dunko
