#include "platform/systemclock.h"

#include "platform/ansitext.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace dunko {

TimeOfDay SystemClock::timeOfDay() const {
    const QTime now = QTime::currentTime();
    return {now.minute(), now.second()};
}

std::string SystemClock::todayText() const {
    return toAnsi(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

} // namespace dunko
