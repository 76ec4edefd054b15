#include "platform/generator.h"

#include <chrono>

namespace dunko {

void SystemGenerator::seedFromClock() {
    // The clock's full resolution and a count of seedings, so that two deals within one second still differ.
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ++seedings_;
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(seedings_)};
    engine_.seed(seed);
}

float SystemGenerator::next() {
    // 24 random bits make every value k / 2^24 exactly representable in single precision.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * scale;
}

} // namespace dunko
