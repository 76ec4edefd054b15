// Prints today's date in the system's short form, as Windows-1252 bytes without a line end: the date line the
// game writes into a result record when it is started in the same environment.
#include "platform/codepage1252.h"

#include <QDate>
#include <QLocale>
#include <iostream>

int main() {
    std::cout << dunko::cp1252::encode(
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    return std::cout.good() ? 0 : 1;
}
