/*
 * A move leaves -1 behind, so the destructor of the moved-from handle closes nothing.
 */
#include "results/filehandle.h"

#include <unistd.h>
#include <utility>

namespace dunko {

FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle::~FileHandle() {
    if (isOpen()) {
        ::close(descriptor_);
    }
}

} // namespace dunko
