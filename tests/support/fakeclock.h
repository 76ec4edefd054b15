#pragma once

#include "platform/clock.h"

#include <string>

namespace dunko::testing {

// A clock that stands still until a test moves it.
class FakeClock final : public Clock {
public:
    TimeOfDay timeOfDay() const override { return now; }
    std::string todayText() const override { return today; }

    TimeOfDay now{20, 30};
    std::string today = "2026-12-26";
};

} // namespace dunko::testing
