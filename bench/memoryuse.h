#pragma once

#include <cstddef>

namespace dunko::bench {

// The process's resident memory, read from /proc, so that a benchmark can report what its data structure
// costs with every allocation and every page the widgets touch.
class MemoryUse {
public:
    // Starts a new measurement: the peak is brought down to what is resident now.
    MemoryUse();

    // The highest resident memory since the start, above what was resident at the start; 0 when the system
    // does not tell.
    std::size_t peakGrowthBytes() const;

private:
    std::size_t startBytes_;
};

} // namespace dunko::bench
