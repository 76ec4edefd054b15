/*
 * Checks load and append while another descriptor holds the lock on the result file. Both wait for
 * a while and then go on without it; an append that does get the lock must look again at what the
 * path now names. The fixture seeds and locks the file before each test, and the tests decide when
 * to unlock.
 */
#include "resultfilefixture.h"
#include "support/childprocess.h"

#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/file.h>

namespace dunko {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The seeded file, locked as another program would lock it.
class ResultFileLocked : public ResultFileInFolder {
protected:
    void SetUp() override {
        writeBytes(path, seed);
        // flock binds to the open file description, so this lock also shuts out other opens of the
        // file in the same process.
        holder_ = ::open(path.c_str(), O_RDONLY);
        ASSERT_EQ(::flock(holder_, LOCK_EX), 0);
    }
    void TearDown() override { ::close(holder_); }
    void unlock() const { ::flock(holder_, LOCK_UN); }

    const std::string seed = seedBytes(today);
    const ResultRecord eva = recordOf("Eva");

private:
    int holder_ = -1;
};

TEST_F(ResultFileLocked, ALockThatIsNeverLetGoStopsNeitherLoadNorAppend) {
    inChildProcess([&] {
        EXPECT_EQ(loadLines(file), linesOf(seed));
        file.append(eva);
    });
    EXPECT_EQ(readBytes(path), seed + recordBytes(eva));
}

TEST_F(ResultFileLocked, WithoutTheLockAFailedAppendTruncatesNothing) {
    inChildProcess([&] {
        // Five bytes of the record fit and stay. Without the lock, cutting the file back could
        // take away what the holder has added meanwhile.
        limitFileSize(seed.size() + 5);
        EXPECT_THROW(file.append(eva), std::system_error);
    });
    EXPECT_EQ(readBytes(path), seed + recordBytes(eva).substr(0, 5));
}

TEST_F(ResultFileLocked, AnAppendWaitsForTheRecordThatAnotherGameIsWriting) {
    const std::string theirs = recordBytes(recordOf("Bo"));
    // Ten bytes are the other record up to "00" of its time. An append that did not wait would
    // complete this tail with line ends.
    writeBytes(path, seed + theirs.substr(0, 10));
    auto appending = std::async(std::launch::async, [&] { file.append(eva); });
    EXPECT_EQ(appending.wait_for(100ms), std::future_status::timeout);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the lock goes.
    std::ofstream(path, std::ios::app) << theirs.substr(10);
    unlock();
    appending.get();
    EXPECT_EQ(readBytes(path), seed + theirs + recordBytes(eva));
}

TEST_F(ResultFileLocked, AnAppendThatWaitedWhileTheFileWasRemovedGoesToANewFile) {
    auto appending = std::async(std::launch::async, [&] { file.append(eva); });
    EXPECT_EQ(appending.wait_for(100ms), std::future_status::timeout);
    // The waiting append may already have the old file open. Writing there after the unlock would
    // lose the record with the removed file.
    std::filesystem::remove(path);
    unlock();
    appending.get();
    EXPECT_EQ(readBytes(path), recordBytes(eva));
}

} // namespace
} // namespace dunko
