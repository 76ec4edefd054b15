#include "bytesource.h"
#include "results/recordformat.h"
#include "results/resultfile.h"
#include "support/tempfolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dunko {
namespace {

using testing::readBytes;
using testing::writeBytes;

ResultRecord recordOf(const std::string& name) {
    return finishedGameRecord(1, 4, {20, 50}, {21, 10}, "2026-12-26", name);
}

std::vector<std::string> loadLines(const ResultFile& file) {
    std::vector<std::string> lines;
    const LoadOutcome outcome =
        file.load("2026-12-26", [&](const ResultRecord& record) { lines.push_back(record.line()); });
    EXPECT_FALSE(outcome.fault.has_value()) << *outcome.fault;
    return lines;
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(ResultFileLimits, AHundredMegabyteLineIsCutWhileItIsRead) {
    testing::TempFolder folder;
    const std::string path = folder / "toppfil.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "2\r\n07 \r\n01:00 \r\n2026-12-26\r\nEva Berg ";
        const std::string piece(1024 * 1024, 'x');
        for (int megabyte = 0; megabyte < 100; ++megabyte) {
            out << piece;
        }
        out << "\r\n" << recordBytes(recordOf("Bo"));
    }
    const long peakBefore = peakKilobytes();
    const std::vector<std::string> lines = loadLines(ResultFile(path));
    EXPECT_LT(peakKilobytes() - peakBefore, 16 * 1024) << "the long line was held in memory";
    EXPECT_EQ(lines, (std::vector<std::string>{"2 07 01:00 2026-12-26 Eva Berg " + std::string(21, 'x'),
                                               recordOf("Bo").line()}));
}

TEST(ResultFileLimits, TwoProcessesAppendingAtOnceLeaveOnlyWholeRecords) {
    testing::TempFolder folder;
    const ResultFile file(folder / "toppfil.txt");
    constexpr int perProcess = 300;
    int startSignal[2];
    ASSERT_EQ(::pipe(startSignal), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const std::string who = child == 0 ? "child " : "parent ";
    if (child == 0) {
        char go = 0;
        ::close(startSignal[1]);
        const bool started = ::read(startSignal[0], &go, 1) == 1;
        int failures = started ? 0 : 1;
        for (int i = 0; i < perProcess; ++i) {
            failures += file.append(recordOf(who + std::to_string(i))).has_value() ? 1 : 0;
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    ASSERT_EQ(::write(startSignal[1], "g", 1), 1);
    int failures = 0;
    for (int i = 0; i < perProcess; ++i) {
        failures += file.append(recordOf(who + std::to_string(i))).has_value() ? 1 : 0;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(startSignal[0]);
    ::close(startSignal[1]);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::string bytes = readBytes(folder / "toppfil.txt");
    const std::size_t recordSize = recordBytes(recordOf("")).size();
    ASSERT_EQ(bytes.size(), 2 * perProcess * recordSize);
    std::set<std::string> names;
    for (std::size_t at = 0; at < bytes.size(); at += recordSize) {
        const std::string stored = bytes.substr(at, recordSize);
        const std::vector<std::string> lines = testing::linesOf(stored);
        ASSERT_EQ(lines.size(), 1u);
        const std::string name = nameOfLine(lines[0]);
        EXPECT_EQ(stored, recordBytes(recordOf(name))) << "record " << at / recordSize;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 2u * perProcess) << "every record is there once";
}

// A file system of 64 KiB lets the disk run full in a test; mounting it needs the right to mount.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small file system here";
        }
        mounted = true;
    }
    void TearDown() override {
        if (mounted) {
            ::umount(folder.path().c_str());
        }
    }

    // Writes until no byte more fits.
    void fillTheDisk() const {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string piece(4096, 'f');
        while (filler.write(piece.data(), static_cast<std::streamsize>(piece.size())) && filler.flush()) {
        }
    }

    testing::TempFolder folder;
    bool mounted = false;
};

TEST_F(FullDisk, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
    const std::string path = folder / "toppfil.txt";
    const ResultFile file(path);
    // Records up to just short of a page, so that the next one fits only in part.
    const std::size_t recordSize = recordBytes(recordOf("")).size();
    for (std::size_t size = 0; size + recordSize <= 4096; size += recordSize) {
        ASSERT_EQ(file.append(recordOf("Eva")), std::nullopt);
    }
    const std::string stored = readBytes(path);
    ASSERT_NE(stored.size() % 4096, 0u);
    fillTheDisk();

    EXPECT_TRUE(file.append(recordOf("Bo")).has_value());
    EXPECT_EQ(readBytes(path), stored);

    std::filesystem::remove(folder / "filler");
    ASSERT_EQ(file.append(recordOf("Bo")), std::nullopt);
    EXPECT_EQ(readBytes(path), stored + recordBytes(recordOf("Bo")));
}

} // namespace
} // namespace dunko
