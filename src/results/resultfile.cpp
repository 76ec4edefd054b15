#include "results/resultfile.h"

#include "results/filehandle.h"
#include "results/recordformat.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace dunko {
namespace {

template <typename Call>
auto repeatingInterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

// O_NONBLOCK keeps a pipe in the file's place from stopping the game; it changes nothing for a regular file.
FileHandle openFile(const std::string& path, int flags) {
    return FileHandle(
        repeatingInterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666); }));
}

// A file system without locks still gets each record in a single append write, so a failed lock is let be.
void lock(const FileHandle& file, int operation) {
    repeatingInterrupted([&] { return ::flock(file.descriptor(), operation); });
}

std::optional<std::string> unusable(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return reasonOf(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return "Not a regular file";
    }
    return std::nullopt;
}

struct LockedFile {
    FileHandle file;
    int openError = 0;
    struct stat status {};
};

// Opened for appending, with the lock held. A file that another process removed between our open and our
// lock is opened again, so that the record goes to the file that now stands in the folder.
LockedFile openLockedForAppend(const std::string& path, int createFlags) {
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        LockedFile opened{openFile(path, O_RDWR | O_APPEND | createFlags)};
        if (!opened.file.isOpen()) {
            opened.openError = errno;
            return opened;
        }
        lock(opened.file, LOCK_EX);
        if (::fstat(opened.file.descriptor(), &opened.status) != 0) {
            opened.openError = errno;
            return opened;
        }
        if (opened.status.st_nlink > 0 || attempt == attempts) {
            return opened;
        }
    }
}

std::optional<std::string> scanTail(const FileHandle& file, off_t size, TailScan& scan) {
    std::vector<char> buffer(64 * 1024);
    for (off_t offset = 0; offset < size;) {
        const auto wanted =
            static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(buffer.size()), size - offset));
        const ssize_t got =
            repeatingInterrupted([&] { return ::pread(file.descriptor(), buffer.data(), wanted, offset); });
        if (got < 0) {
            return reasonOf(errno);
        }
        if (got == 0) {
            break;
        }
        scan.take({buffer.data(), static_cast<std::size_t>(got)});
        offset += got;
    }
    return std::nullopt;
}

// Appends the bytes after the tail repair in one write. A write that fails or falls short, or a sync that
// fails, takes the file back to `size`, so that no part of a record stays behind.
std::optional<std::string> appendLocked(const FileHandle& file, off_t size, std::string_view bytes) {
    TailScan scan;
    if (auto failure = scanTail(file, size, scan)) {
        return failure;
    }
    const std::string all = scan.repair().append(bytes);
    std::optional<std::string> failure;
    const ssize_t written =
        repeatingInterrupted([&] { return ::write(file.descriptor(), all.data(), all.size()); });
    if (written < 0) {
        failure = reasonOf(errno);
    } else if (static_cast<std::size_t>(written) < all.size()) {
        failure = "Wrote " + std::to_string(written) + " of " + std::to_string(all.size()) + " bytes";
    } else if (repeatingInterrupted([&] { return ::fsync(file.descriptor()); }) != 0) {
        failure = reasonOf(errno);
    }
    if (failure) {
        repeatingInterrupted([&] { return ::ftruncate(file.descriptor(), size); });
    }
    return failure;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

RecordReader::Source sourceOf(const FileHandle& file) {
    return [descriptor = file.descriptor()](std::span<char> into) {
        const ssize_t got =
            repeatingInterrupted([&] { return ::read(descriptor, into.data(), into.size()); });
        if (got < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        return static_cast<std::size_t>(got);
    };
}

} // namespace

ResultFile::ResultFile(std::string path)
    : path_(std::move(path)) {}

LoadOutcome ResultFile::load(std::string_view seedDate, const RecordSink& onRecord) const {
    const FileHandle file = openFile(path_, O_RDONLY);
    if (!file.isOpen() && errno == ENOENT) {
        const LoadOutcome creation = createSeeded(seedDate);
        if (creation.fault) {
            return creation;
        }
        return {creation.seeded, read(onRecord)};
    }
    if (!file.isOpen()) {
        return {false, described(reasonOf(errno))};
    }
    return {false, readOpened(file, onRecord)};
}

// When another process created the file first, theirs is read and nothing is written.
LoadOutcome ResultFile::createSeeded(std::string_view seedDate) const {
    const LockedFile created = openLockedForAppend(path_, O_CREAT | O_EXCL);
    if (created.openError == EEXIST) {
        return {};
    }
    if (created.openError != 0) {
        return {false, described(reasonOf(created.openError))};
    }
    if (auto failure = appendLocked(created.file, created.status.st_size, seedBytes(seedDate))) {
        // Left empty, the file would never get its seed; an appender waiting for our lock sees it removed.
        struct stat now {};
        struct stat atPath {};
        if (::fstat(created.file.descriptor(), &now) == 0 && now.st_size == 0 &&
            ::stat(path_.c_str(), &atPath) == 0 && sameFile(now, atPath)) {
            ::unlink(path_.c_str());
        }
        return {false, described(*failure)};
    }
    return {true, std::nullopt};
}

std::optional<std::string> ResultFile::read(const RecordSink& onRecord) const {
    const FileHandle file = openFile(path_, O_RDONLY);
    if (!file.isOpen()) {
        return described(reasonOf(errno));
    }
    return readOpened(file, onRecord);
}

// Only ever reads: whatever it meets, the file stays as it is. The shared lock keeps out a record that is
// still being appended.
std::optional<std::string> ResultFile::readOpened(const FileHandle& file, const RecordSink& onRecord) const {
    lock(file, LOCK_SH);
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) {
        return described(reasonOf(errno));
    }
    if (auto reason = unusable(status)) {
        return described(*reason);
    }
    if (auto failure = readRecords(sourceOf(file), onRecord)) {
        return described(*failure);
    }
    return std::nullopt;
}

std::optional<std::string> ResultFile::append(const ResultRecord& record) const {
    const LockedFile opened = openLockedForAppend(path_, O_CREAT);
    if (opened.openError != 0) {
        return described(reasonOf(opened.openError));
    }
    if (auto reason = unusable(opened.status)) {
        return described(*reason);
    }
    // Once synced the record is stored; closing the file cannot lose it any more.
    if (auto failure = appendLocked(opened.file, opened.status.st_size, recordBytes(record))) {
        return described(*failure);
    }
    return std::nullopt;
}

std::optional<std::string> ResultFile::remove() const {
    if (::unlink(path_.c_str()) == 0 || errno == ENOENT) {
        return std::nullopt;
    }
    return described(reasonOf(errno));
}

std::string ResultFile::described(std::string_view reason) const {
    return path_ + ": " + std::string(reason);
}

} // namespace dunko
