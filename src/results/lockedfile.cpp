/*
 * Opens a file, tries to lock it, then checks that the path still names it and starts over when it
 * does not. Reading goes through the stream buffer's underflow, while append writes to the
 * descriptor directly and uses the earlier size to undo a failure. Whether the lock was won stays
 * in locked_, and the steps that cut or delete the file ask it first.
 */
#include "results/lockedfile.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace dunko {
namespace {

// Runs a system call again when a signal interrupts it, and throws when it fails.
template <typename Call>
auto checked(const std::string& path, Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), path);
        }
    }
}

struct stat statusOf(const std::string& path, int descriptor) {
    struct stat status {};
    checked(path, [&] { return ::fstat(descriptor, &status); });
    return status;
}

// The lock is polled because a blocking flock has no time limit of its own. Only a lock held
// elsewhere is worth another try; a different error gives false at once.
bool lockWithinASecond(int descriptor, int operation) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (::flock(descriptor, operation | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

} // namespace

LockedFile::LockedFile(std::string path)
    : path_(std::move(path)) {}

// Delegating makes the object whole before anything throws, so the destructor closes the file.
LockedFile::LockedFile(std::string path, Access access)
    : LockedFile(std::move(path)) {
    const bool appending = access == Access::Append;
    // O_NONBLOCK keeps a pipe in the file's place from stopping the game.
    const int flags = (appending ? O_RDWR | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    // Up to three opens: attemptsLeft runs 2, 1, 0, and the last file opened is kept even if the
    // path no longer names it.
    for (int attemptsLeft = 2;; --attemptsLeft) {
        descriptor_ = checked(path_, [&] { return ::open(path_.c_str(), flags, 0666); });
        if (!S_ISREG(statusOf(path_, descriptor_).st_mode)) {
            throw std::system_error(EINVAL, std::generic_category(), path_ + " is not a regular file");
        }
        locked_ = lockWithinASecond(descriptor_, appending ? LOCK_EX : LOCK_SH);
        // A record appended to a file that was removed while we waited for the lock would be lost.
        if (standsAtItsPath() || attemptsLeft == 0) {
            return;
        }
        ::close(std::exchange(descriptor_, -1));
    }
}

LockedFile::~LockedFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t LockedFile::size() const {
    return static_cast<std::size_t>(statusOf(path_, descriptor_).st_size);
}

void LockedFile::append(std::string_view bytes) {
    // Taken before the write, since this is the length a failed append is cut back to.
    const auto sizeBefore = static_cast<off_t>(size());
    try {
        const auto written = checked(path_, [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
        // A short write sets no error, so it is turned into one here to reach the same rollback.
        if (written < std::ssize(bytes)) {
            throw std::system_error(ENOSPC, std::generic_category(), path_);
        }
        checked(path_, [&] { return ::fsync(descriptor_); });
    } catch (const std::system_error&) {
        if (locked_) {
            checked(path_, [&] { return ::ftruncate(descriptor_, sizeBefore); });
        }
        throw;
    }
}

void LockedFile::removeIfEmpty() {
    // The path is compared last, as unlink goes by name and could otherwise delete a newer file.
    if (locked_ && size() == 0 && standsAtItsPath()) {
        checked(path_, [&] { return ::unlink(path_.c_str()); });
    }
}

LockedFile::int_type LockedFile::underflow() {
    const auto length = checked(path_, [&] { return ::read(descriptor_, buffer_.data(), buffer_.size()); });
    setg(buffer_.data(), buffer_.data(), buffer_.data() + length);
    // to_int_type keeps a 0xFF byte from being taken for the end of the file.
    return length == 0 ? traits_type::eof() : traits_type::to_int_type(buffer_.front());
}

bool LockedFile::standsAtItsPath() const {
    const struct stat opened = statusOf(path_, descriptor_);
    struct stat atPath {};
    // An inode number is unique only within its device, so both must match; a missing path gives
    // false.
    return ::stat(path_.c_str(), &atPath) == 0 && atPath.st_dev == opened.st_dev &&
           atPath.st_ino == opened.st_ino;
}

} // namespace dunko
