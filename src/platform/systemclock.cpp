#include "platform/systemclock.h"

#include "platform/codepage1252.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace dunko {
namespace {

// Tried on a late week of every month, which gives the widest days and every name of a month or a weekday,
// so that the answer is the same on every day of the year.
bool shortFormCanBeStored(const QLocale& locale) {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            const QString text = locale.toString(QDate(2088, month, day), QLocale::ShortFormat);
            const std::string bytes = cp1252::encode(text);
            if (bytes.size() > dateWidth || cp1252::decode(bytes) != text) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::string dateText(QDate date, const QLocale& locale) {
    return cp1252::encode(shortFormCanBeStored(locale) ? locale.toString(date, QLocale::ShortFormat)
                                                       : date.toString(Qt::ISODate));
}

TimeOfDay SystemClock::timeOfDay() const {
    const QTime now = QTime::currentTime();
    return {now.minute(), now.second()};
}

std::string SystemClock::todayText() const {
    return dateText(QDate::currentDate(), QLocale::system());
}

} // namespace dunko
