/*
 * Takes ResultFile to the limits of memory, concurrent use and file size. A huge line must be cut
 * while it streams past, records appended by two processes must not mix, and a write that fails
 * halfway must leave no part behind. Size limits are set in a child process, so the test process
 * can afterwards read and append without them.
 */
#include "resultfilefixture.h"
#include "support/childprocess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dunko {
namespace {

using namespace testing;
using ResultFileLimits = ResultFileInFolder;

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory is
// freed, so the growth between two calls shows a new peak.
long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(ResultFileLimits, AHundredMegabyteLineIsCutWhileItIsRead) {
    {
        // The inner block closes the stream, so all bytes are in the file before it is loaded.
        std::ofstream out(path, std::ios::binary);
        out << "2\r\n07 \r\n01:00 \r\n2026-12-26\r\nEva Berg ";
        // Written in pieces of one megabyte: a single large string would raise the peak beforehand
        // and hide what load uses.
        const std::string piece(1024 * 1024, 'x');
        for (int megabyte = 0; megabyte < 100; ++megabyte) {
            out << piece;
        }
        out << "\r\n" << recordBytes(recordOf("Bo"));
    }
    const long peakBefore = peakKilobytes();
    const std::vector<std::string> lines = loadLines(file);
    EXPECT_LT(peakKilobytes() - peakBefore, 16 * 1024) << "the long line was held in memory";
    // "Eva Berg " is nine characters, so 21 of the x fill the name to 30. Finding Bo after it
    // shows that the rest of the long line was skipped up to its end.
    EXPECT_EQ(lines, (std::vector<std::string>{"2 07 01:00 2026-12-26 Eva Berg " + std::string(21, 'x'),
                                               lineOf(recordOf("Bo"))}));
}

TEST_F(ResultFileLimits, TwoProcessesAppendingAtOnceLeaveOnlyWholeRecords) {
    constexpr int perProcess = 300;
    int startSignal[2];
    ASSERT_EQ(::pipe(startSignal), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const std::string who = child == 0 ? "child " : "parent ";
    // The child blocks on the pipe until the parent writes its byte, so both begin appending at
    // about the same time. It leaves through _exit and so runs neither the checks below nor the
    // test's destructors.
    if (child == 0) {
        char go = 0;
        ::close(startSignal[1]);
        const bool started = ::read(startSignal[0], &go, 1) == 1;
        for (int i = 0; i < perProcess; ++i) {
            file.append(recordOf(who + std::to_string(i)));
        }
        ::_exit(started ? 0 : 1);
    }
    ASSERT_EQ(::write(startSignal[1], "g", 1), 1);
    for (int i = 0; i < perProcess; ++i) {
        file.append(recordOf(who + std::to_string(i)));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(startSignal[0]);
    ::close(startSignal[1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::string bytes = readBytes(path);
    // Fixed widths make each record 60 bytes: 3 + 5 + 8 + 12 + 32 with the line ends. 600 records
    // give 36000 bytes, with no seed since append adds none.
    const std::size_t recordSize = recordBytes(recordOf("")).size();
    ASSERT_EQ(bytes.size(), 2 * perProcess * recordSize);
    std::set<std::string> names;
    for (std::size_t at = 0; at < bytes.size(); at += recordSize) {
        const std::string stored = bytes.substr(at, recordSize);
        const std::vector<std::string> lines = testing::linesOf(stored);
        ASSERT_EQ(lines.size(), 1u);
        const std::string name = nameOfLine(lines[0]);
        // Rebuilding the record from its name and comparing all its bytes reveals any mixture of
        // two records.
        EXPECT_EQ(stored, recordBytes(recordOf(name))) << "record " << at / recordSize;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 2u * perProcess) << "every record is there once";
}

TEST_F(ResultFileLimits, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
    const std::string stored = recordBytes(recordOf("Eva"));
    writeBytes(path, stored);
    // With no room nothing can be written; with 20 bytes of room a third of the 60-byte record
    // fits, and that part has to be taken back.
    for (const std::size_t room : {0, 20}) {
        inChildProcess([&] {
            limitFileSize(stored.size() + room);
            EXPECT_THROW(file.append(recordOf("Bo")), std::system_error);
        });
        EXPECT_EQ(readBytes(path), stored) << "room for " << room << " bytes";
    }

    file.append(recordOf("Bo"));
    EXPECT_EQ(readBytes(path), stored + recordBytes(recordOf("Bo")));
}

// The seed is 33 bytes, so a limit of 10 stops it partway. An empty or partial file left behind
// would count as existing, and the next load would not seed it.
TEST_F(ResultFileLimits, ASeedThatDoesNotFitLeavesNoFileSoTheNextLoadSeedsAgain) {
    inChildProcess([&] {
        limitFileSize(10);
        EXPECT_THROW(loadLines(file), std::system_error);
    });
    EXPECT_EQ(loadLines(file), linesOf(seedBytes(today)));
}

} // namespace
} // namespace dunko
