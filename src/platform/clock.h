#pragma once

#include <cstddef>
#include <string>

namespace dunko {

inline constexpr std::size_t dateWidth = 10;

struct TimeOfDay {
    int minute;
    int second;
};

// The clock the game reads; tests put a fixed one in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay timeOfDay() const = 0;
    // Today's date in at most dateWidth characters of Windows-1252.
    virtual std::string todayText() const = 0;
};

} // namespace dunko
