#pragma once

#include "platform/clock.h"

namespace dunko {

class SystemClock final : public Clock {
public:
    TimeOfDay timeOfDay() const override;
    std::string todayText() const override;
};

} // namespace dunko
