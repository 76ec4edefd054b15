#pragma once

namespace dunko {

// An open file descriptor, closed when the handle goes; closing also lets go of a lock taken on it.
class FileHandle {
public:
    explicit FileHandle(int descriptor)
        : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace dunko
