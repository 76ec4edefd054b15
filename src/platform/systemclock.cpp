#include "platform/systemclock.h"

#include "platform/codepage1252.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace dunko {

TimeOfDay SystemClock::timeOfDay() const {
    const QTime now = QTime::currentTime();
    return {now.minute(), now.second()};
}

std::string SystemClock::todayText() const {
    return cp1252::encode(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

} // namespace dunko
