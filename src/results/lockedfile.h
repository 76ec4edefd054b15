#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

namespace dunko {

// A regular file, open and locked against other copies of the game for as long as the object lives, and read
// from its start as a stream buffer. Every failure throws std::system_error.
//
// When the lock is not to be had within a second, the file is used without it: a single append write is safe
// even so, but nothing is then taken back or removed, as it may be someone else's.
class LockedFile final : public std::streambuf {
public:
    // Readers share the lock. An appender holds it alone, and creates a missing file.
    enum class Access { Read, Append };

    LockedFile(std::string path, Access access);
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile() override;

    std::size_t size() const;
    // One write, synced to the disk. On a failure what was written is taken back.
    void append(std::string_view bytes);
    void removeIfEmpty();

protected:
    int_type underflow() override;

private:
    explicit LockedFile(std::string path);
    bool standsAtItsPath() const;

    std::string path_;
    int descriptor_ = -1;
    bool locked_ = false;
    std::array<char, 64 * 1024> buffer_;
};

} // namespace dunko
