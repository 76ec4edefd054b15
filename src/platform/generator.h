#pragma once

#include <cstdint>
#include <random>

namespace dunko {

// The pseudo-random generator of the deal and the redeal; tests put a scripted one in its place.
class Generator {
public:
    virtual ~Generator() = default;
    virtual void seedFromClock() = 0;
    // A value r with 0 <= r < 1; the largest is 1 - 2^-24.
    virtual float next() = 0;
};

// The integer part of r * n + k, formed in double precision so that no rounding carries it up to the next
// whole number: for the largest r it stays below n + k.
constexpr int randomWhole(float r, int n, int k) {
    // Never negative, so truncation is the integer part.
    return static_cast<int>(static_cast<double>(r) * n + k);
}

class SystemGenerator final : public Generator {
public:
    void seedFromClock() override;
    float next() override;

private:
    std::mt19937 engine_;
    std::uint64_t seedings_ = 0;
};

} // namespace dunko
