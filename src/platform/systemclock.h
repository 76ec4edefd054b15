#pragma once

#include "platform/clock.h"

class QDate;
class QLocale;

namespace dunko {

// The locale's short form where that always fits dateWidth and Windows-1252, and yyyy-mm-dd everywhere else.
std::string dateText(QDate date, const QLocale& locale);

class SystemClock final : public Clock {
public:
    TimeOfDay timeOfDay() const override;
    std::string todayText() const override;
};

} // namespace dunko
