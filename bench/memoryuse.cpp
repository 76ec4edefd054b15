#include "memoryuse.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace dunko::bench {
namespace {

// A "Vm...: <n> kB" line of /proc/self/status, in bytes.
std::size_t statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

} // namespace

MemoryUse::MemoryUse() {
    // Heap that earlier benchmarks freed would otherwise be reused unseen and hide the growth.
    malloc_trim(0);
    // Writing 5 resets the kernel's high-water mark of the resident set to the present value.
    std::ofstream("/proc/self/clear_refs") << "5";
    startBytes_ = statusBytes("VmRSS:");
}

std::size_t MemoryUse::peakGrowthBytes() const {
    const std::size_t peak = statusBytes("VmHWM:");
    return peak > startBytes_ ? peak - startBytes_ : 0;
}

} // namespace dunko::bench
