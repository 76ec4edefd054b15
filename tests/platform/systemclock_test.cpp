/*
 * Tests SystemClock against the C library's local time, and dateText against the dates expected
 * for ten locales. dateText gives a locale's short form where that suits storing and otherwise the
 * year-month-day form, so the table of DateCase entries holds locales of both kinds.
 */
#include "platform/systemclock.h"
#include "support/casename.h"

#include <QDate>
#include <QLocale>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <thread>

namespace dunko {
namespace {

std::pair<int, int> minuteAndSecond() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // localtime returns a pointer to storage that later calls overwrite, so the two fields are
    // copied out at once.
    const std::tm* local = std::localtime(&now);
    return {local->tm_min, local->tm_sec};
}

TEST(SystemClock, TellsTheMinuteAndTheSecond) {
    // Read again while the two cannot be told apart, and when the second turns during the reading.
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        const auto expected = minuteAndSecond();
        const TimeOfDay told = SystemClock().timeOfDay();
        // At 12:07:07 a swapped minute and second would still match, so that reading is discarded;
        // at 12:07:08 a swap would show.
        if (expected.first != expected.second && expected == minuteAndSecond()) {
            EXPECT_EQ(std::pair(told.minute, told.second), expected);
            return;
        }
    }
}

// The two dates are the extremes of length: 1 March has a one-digit day and month, where a missing
// zero shows, and 26 December has two digits in both.
struct DateCase {
    const char* name; // the locale
    const char* firstOfMarch;
    const char* boxingDay;
};

class DateText : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateText, IsTheLocalesShortFormOnlyWhereThatCanAlwaysBeStored) {
    const QLocale locale(GetParam().name);
    // The form is chosen for the locale and not for the single date. In the C locale "1 Mar 2026"
    // has ten characters, but "26 Dec 2026" has eleven, so both dates take the year-month-day
    // form; "26/12/2026" has ten, and en_GB keeps its own form.
    EXPECT_EQ(dateText(QDate(2026, 3, 1), locale), GetParam().firstOfMarch);
    EXPECT_EQ(dateText(QDate(2026, 12, 26), locale), GetParam().boxingDay);
}

INSTANTIATE_TEST_SUITE_P(Locales, DateText,
                         ::testing::Values(DateCase{"sv_SE", "2026-03-01", "2026-12-26"},
                                           DateCase{"en_US", "3/1/26", "12/26/26"},
                                           DateCase{"en_GB", "01/03/2026", "26/12/2026"},
                                           DateCase{"de_DE", "01.03.26", "26.12.26"},
                                           // Too long, though "1 Mar 2026" and "1. 3. 2026" would fit.
                                           DateCase{"C", "2026-03-01", "2026-12-26"},
                                           DateCase{"sk_SK", "2026-03-01", "2026-12-26"},
                                           DateCase{"hu_HU", "2026-03-01", "2026-12-26"},
                                           // Characters that the code page lacks.
                                           DateCase{"bg_BG", "2026-03-01", "2026-12-26"},
                                           DateCase{"ar_EG", "2026-03-01", "2026-12-26"},
                                           DateCase{"fa_IR", "2026-03-01", "2026-12-26"}),
                         testing::CaseName{});

} // namespace
} // namespace dunko
