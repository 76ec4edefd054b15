#pragma once

#include <string>

namespace dunko {

struct TimeOfDay {
    int minute;
    int second;
};

// The clock the game reads; tests put a fixed one in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay timeOfDay() const = 0;
    // Today's date in the system's short date form, in the Windows-1252 code page of the result file.
    virtual std::string todayText() const = 0;
};

} // namespace dunko
